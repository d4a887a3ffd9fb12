/*
 * Send and Call both go through Add, which delivers at once when the commit is stored and queues
 * otherwise. Stored and Refused settle commits through Release, which walks the queue and hands
 * what is due to Deliver. m_Queued has an entry for a session exactly while m_Waiting holds
 * something for it, and both change under m_Lock.
 */
#include "server/Outbox.h"

#include "net/wire/Bytes.h"

namespace marlune::server {

void Outbox::Send(Sequence after, Session& session, Pushes pushes, std::optional<Reply> reply) {
    const std::lock_guard guard(m_Lock);
    Add({.after = after, .session = &session, .pushes = std::move(pushes), .reply = std::move(reply)});
}

void Outbox::Call(Sequence after, std::function<void(bool isStored)> done) {
    const std::lock_guard guard(m_Lock);
    Add({.after = after, .done = std::move(done)});
}

void Outbox::Add(Waiting waiting) {
    if (waiting.session) {
        const auto queued = m_Queued.find(waiting.session);
        if (queued != m_Queued.end()) {
            // Nothing new overtakes what the session still waits for: behind a reply that waits
            // for commit 7, a push that needs only commit 3 waits for 7 as well.
            waiting.after = std::max(waiting.after, queued->second.after);
        } else if (waiting.after <= m_Stored) {
            Deliver(waiting, true);
            return;
        }
        Queued& of = m_Queued[waiting.session];
        ++of.count;
        of.after = waiting.after;
    } else if (waiting.after <= m_Stored) {
        Deliver(waiting, true);
        return;
    }
    m_Waiting.push_back(std::move(waiting));
}

void Outbox::Stored(Sequence upTo) {
    const std::lock_guard guard(m_Lock);
    Release(upTo, true);
}

std::vector<Outbox::Unsaid> Outbox::Refused(Sequence upTo) {
    const std::lock_guard guard(m_Lock);
    return Release(upTo, false);
}

// What a session waits for comes in ascending order, so what is released of it comes first, and keeps its order.
std::vector<Outbox::Unsaid> Outbox::Release(Sequence upTo, bool isStored) {
    // Refused commits move the mark too: they are settled, and nothing added later is to wait for
    // them.
    m_Stored = std::max(m_Stored, upTo);
    std::vector<Unsaid> unsaid;
    std::deque<Waiting> left;
    for (Waiting& waiting : m_Waiting) {
        if (waiting.after > upTo) {
            left.push_back(std::move(waiting));
            continue;
        }
        if (waiting.session) {
            const auto queued = m_Queued.find(waiting.session);
            // Without an entry, the session's next message on a stored commit goes at once again.
            if (--queued->second.count == 0) {
                m_Queued.erase(queued);
            }
            if (!isStored && waiting.reply) {
                unsaid.push_back({waiting.session, waiting.reply->actionId});
            }
        }
        Deliver(waiting, isStored);
    }
    m_Waiting = std::move(left);
    return unsaid;
}

void Outbox::Deliver(Waiting& waiting, bool isStored) {
    if (waiting.done) {
        // Runs under m_Lock, which is not recursive, so it must not call the outbox.
        waiting.done(isStored);
        return;
    }
    if (!isStored) {
        waiting.pushes.clear();
        if (waiting.reply) {
            waiting.reply = Reply{.actionId = waiting.reply->actionId,
                                  .msgId = waiting.reply->msgId,
                                  .status = wire::kStatusFailed,
                                  .description = kServerFailed};
        }
    }
    // A refusal without a reply has nothing left to send.
    if (!waiting.pushes.empty() || waiting.reply) {
        waiting.session->Send(waiting.pushes, waiting.reply);
    }
}

void Outbox::Forget(Session& session) {
    const std::lock_guard guard(m_Lock);
    // Calls have no session, and so they stay.
    std::erase_if(m_Waiting, [&](const Waiting& waiting) { return waiting.session == &session; });
    m_Queued.erase(&session);
}

}  // namespace marlune::server
