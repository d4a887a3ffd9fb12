// Makes messages. To make and send one in a single step, see core/Messaging.h.
#pragma once

#include "core/bus/Message.h"

namespace marlune {

class ActionParam;

class MessageFactory {
public:
    static Message CreateMessage(int what) { return {.what = what}; }
    static Message CreateMessage(int what, bool bvalue) { return {.what = what, .bvalue = bvalue}; }
    static Message CreateMessage(int what, const Payload& obj) { return {.what = what, .obj = obj}; }
    static Message CreateMessage(int what, const Payload& obj, bool bvalue) { return {what, 0, 0, obj, bvalue}; }
    static Message CreateMessage(int what, int arg1) { return {.what = what, .arg1 = arg1}; }
    static Message CreateMessage(int what, int arg1, const Payload& obj) { return {what, arg1, 0, obj}; }
    static Message CreateMessage(int what, int arg1, int arg2) { return {what, arg1, arg2}; }
    static Message CreateMessage(int what, int arg1, int arg2, const Payload& obj) { return {what, arg1, arg2, obj}; }
    // A pointer would otherwise turn into the flag.
    static Message CreateMessage(int what, const void* pointer) = delete;

    // The flag asks for the waiting panel.
    static Message CreateServerMessage(int what, const ActionParam& actionParam, bool bvalue);
};

}  // namespace marlune
