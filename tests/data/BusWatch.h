// Records the client events of the player's data, in the order in which they are posted.
#pragma once

#include <vector>

#include "core/bus/Receiver.h"

namespace marlune {

class BusWatch {
public:
    BusWatch() { m_Binding.Bind(m_Recorder); }

    // The numbers of the events since the last call.
    std::vector<int> Take() { return std::exchange(m_Recorder->numbers, {}); }
    const Message& Last() const { return m_Recorder->last; }
    const std::vector<int>& LastIds() const { return Last().obj.As<std::vector<int>>(); }

private:
    struct Recorder : IBindable {
        HandlerTable Handlers() override {
            using namespace GameMessageDefine;
            HandlerTable table{BIND_TO_MESSAGE(All_Mail_Are_Not_New_Msg, Record),
                               BIND_TO_MESSAGE(Update_Main_Scene_Message_Msg, Record),
                               BIND_TO_MESSAGE(Update_Fish_Tank_Scene_Message_Msg, Record)};
            for (int what = Update_User_Data_Over_Msg; what >= Update_User_Ad_Info_Msg; --what) {
                table.push_back(BIND_TO_MESSAGE(what, Record));
            }
            return table;
        }

        void Record(const Message& msg) {
            numbers.push_back(msg.what);
            last = msg;
        }

        std::vector<int> numbers;
        Message last;
    };

    std::shared_ptr<Recorder> m_Recorder = std::make_shared<Recorder>();
    MessageBinding m_Binding;
};

}  // namespace marlune
