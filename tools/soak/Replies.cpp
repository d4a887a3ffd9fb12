// While a monkey plays, the real replies are kept and some are damaged on their way in. Between its touches, mutants of
// the kept ones and of invented ones take the road of a push: head, body, decoding, the bus, and whoever listens.
#include <fmt/format.h>

#include "net/Net.h"
#include "net/NetReader.h"
#include "net/NetWriter.h"
#include "net/messages/Catalogue.h"
#include "net/wire/Codec.h"
#include "soak/Explorer.h"
#include "soak/Mutations.h"
#include "soak/Support.h"

namespace marlune::soak {
namespace {

constexpr int kMutantsBetweenTouches = 8;

// Sits on Net's CommonCallback to collect real reply bodies, and delivers mutants by itself. It
// borrows the player's dice, so it must not outlive the player.
class ReplyMutator {
public:
    explicit ReplyMutator(std::mt19937_64& dice) : m_Dice(dice) {
        Net::Instance().CommonCallback = [this](NetReader* reader) {
            Intercept(reader);
            return true;
        };
    }
    // In MutateReplies this runs when the lambda ends, before PlayToTheEnd quits the player, so
    // the callback never points to a dead mutator.
    ~ReplyMutator() { Net::Instance().CommonCallback = nullptr; }

    void DeliverMutant() {
        // Two of three mutants start from a real body once one has been kept. Until then all are
        // invented.
        const bool isReal = !m_RealBodies.empty() && Roll(m_Dice, 3) != 0;
        const int id = isReal ? AnyKey(m_RealBodies) : AnyKey(wire::AllLayouts());
        // Intercept keeps only bodies whose action has a layout, so a kept id finds one again.
        const wire::Fields& fields = wire::FindLayout(id)->reply;
        const Bytes body = isReal ? m_RealBodies[id] : wire::WriteReply(fields, InventRecord(fields, m_Dice));
        Bytes frame = wire::PackReply({.ActionId = id}, MutateBody(fields, body));
        if (Roll(m_Dice, 10) == 0) {
            // One frame in ten is hit once more as a whole, head included. Half of those are
            // zipped first, so that the damage falls on the packed stream.
            frame = MutateBytes(Roll(m_Dice, 2) == 0 ? wire::Gzip(frame) : frame, m_Dice);
        }
        Deliver(frame);
    }

    std::string Summary() const {
        return fmt::format("{} mutants reached the bus, and {} real replies were damaged", m_Decoded, m_Damaged);
    }

    bool damagesRealReplies = false;

private:
    template <class Map>
    int AnyKey(const Map& map) {
        return std::next(map.begin(), Roll(m_Dice, map.size()))->first;
    }

    void Intercept(NetReader* reader) {
        const wire::Layout* layout = reader ? wire::FindLayout(reader->ActionId()) : nullptr;
        if (layout == nullptr || layout->reply.empty()) {
            return;
        }
        // Kept before the damage below, so that later mutants start from the reply as it came in.
        m_RealBodies[reader->ActionId()] = reader->Buffer();
        if (damagesRealReplies && Roll(m_Dice, 2) == 0) {
            reader->SetBuffer(MutateBody(layout->reply, reader->Buffer()));
            ++m_Damaged;
        }
    }

    Bytes MutateBody(const wire::Fields& fields, const Bytes& body) {
        // Of eight draws, four damage the bytes, one cuts the records of a list and three change
        // values. The last two ways need the body decoded first.
        const int way = Roll(m_Dice, 8);
        if (way < 4) {
            return MutateBytes(body, m_Dice);
        }
        NetReader reader(Net::Instance().HeadFormater);
        reader.SetBuffer(body);
        const ActionResult record = wire::ReadReply(fields, reader);
        return way == 4 ? CutRecords(fields, record, m_Dice)
                        : wire::WriteReply(fields, MutateValue(fields, record, m_Dice));
    }

    void Deliver(Bytes frame) {
        try {
            // A mutant that fails to unpack is dropped and not counted. The try covers only this
            // step: a std::exception that escapes from decoding or a listener goes on to
            // PlayToTheEnd and fails the round.
            frame = wire::IsGzip(frame) ? NetReader::Decompression(frame) : frame;
        } catch (const std::runtime_error&) {
            return;
        }
        NetReader reader(Net::Instance().HeadFormater);
        reader.pushNetStream(frame, NetworkType::Socket, NetWriter::ContentType());
        const std::shared_ptr<GameAction> action = ActionFactory::Create(reader.ActionId());
        if (action && action->TryDecodePackage(&reader)) {
            action->OnCallback(action->GetResponseData());
            ++m_Decoded;
        }
    }

    std::mt19937_64& m_Dice;
    // The latest of each message.
    std::map<int, Bytes> m_RealBodies;
    int m_Decoded = 0;
    int m_Damaged = 0;
};

}  // namespace

std::string MutateReplies(const Round& round) {
    std::string summary;
    PlayToTheEnd(round, [&](Player& player) {
        player.Options().account = server::AccountPreset::Named(round.play.seed % 2 == 0 ? "midgame" : "level61");
        player.GetGame();
        // Set up before the login, so that its replies are kept too. They stay undamaged until
        // damagesRealReplies is set.
        ReplyMutator mutator(player.Dice());
        PassLoginScreen(player);
        GoSomewhere(player);
        Explorer explorer(player);
        // So that the first mutant finds the game anywhere, and still sound.
        explorer.Roam(Roll(player.Dice(), 20));

        AllocationWatch allocations(player);
        mutator.damagesRealReplies = true;
        for (int mutant = 1; mutant <= round.size; ++mutant) {
            mutator.DeliverMutant();
            // With a size of 20 the game is touched after mutants 8 and 16, and the check after
            // the loop covers the last four.
            if (mutant % kMutantsBetweenTouches == 0) {
                explorer.Touch();
                allocations.Check();
            }
        }
        allocations.Check();
        summary = fmt::format("{}, on {} screens", mutator.Summary(), explorer.ScreensSeen().size());
    });
    return summary;
}

}  // namespace marlune::soak
