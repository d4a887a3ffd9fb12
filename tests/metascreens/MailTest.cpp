/*
 * Reads, claims and deletes mail, singly and all at once, against a server account that the
 * fixture fills after the login. Its four mails cover one case each: read but unclaimed, unread
 * without attachments, unread with one, and read and claimed. Toasts, the list's order and the
 * request numbers tell whether the client refused by itself or asked the server.
 */
#include "core/blackboard/PlayerprefsMg.h"
#include "metascreens/MetaScreenTest.h"

namespace marlune {
namespace {

using server::Asset;

class MailTest : public MetaScreenTest {
protected:
    MailTest() {
        EditAccount([](server::Account& account) {
            const auto mail = [](int id, server::Items attachments, bool isRead, bool isClaimed) {
                return server::Mail{id, "信", "你好", std::move(attachments), LocalClock::Now(), isRead, isClaimed};
            };
            account.mail = {
                mail(2, {{Asset::Gold, 0, 100}, {Asset::Prop, 31005, 2}}, true, false),
                mail(3, {}, false, false),
                mail(7, {{Asset::Crystal, 0, 5}}, false, false),
                mail(9, {{Asset::Gold, 0, 1}}, true, true),
            };
        });
        Play("tap Grid/Mail\nuntil Info/Grid/9\nwait 0.5");
    }
};

TEST_F(MailTest, AnOpenedMailIsMarkedReadAndCannotBeDeletedUntilItIsClaimed) {
    // Unread mail comes first, 7 before 3; then 2, which still holds its attachments, before the
    // claimed 9.
    EXPECT_EQ(ShownBelow("Info/Grid"), "7 3 2 9 ");
    Play("tap Info/Grid/2\ntext Detial/Index 3 / 4");
    Play("tap Detial/Delete\ntext Txt_ToastMessage 不能删除未领取附件的邮件\nnot-sent 24079\nnot-sent 24076");

    Play("tap MailView(Clone)/BG/Exit\ntap Info/Grid/7\nuntil 7/Annex/Full");
    Play("tap Detial/Receive\ninclude parts/take-rewards.inc\ndisabled Detial/Receive\ntap Detial/Delete\ngone Detial");
    EXPECT_EQ(ShownBelow("Info/Grid"), "3 2 9 ");
}

TEST_F(MailTest, ClaimAllShowsTheRewardsAndDeleteAllLeavesTheUnread) {
    Play("tap BG/AllReceive\nuntil ShowItemInfoView(Clone)\nwait 1");
    const auto& rewards = PlayerprefsMg::Require(PlayerprefsStr::SHOW_ITEM_INFO).ShowItemInfoList;
    // The rewards are ordered by kind of asset, not by mail, and the 1 gold of mail 9 is not paid
    // again.
    EXPECT_TRUE(rewards ==
                (std::vector<ShowItemInfo>{{Asset::Gold, 0, 100}, {Asset::Crystal, 0, 5}, {Asset::Prop, 31005, 2}}));

    // Claiming has made mail 7 deletable too, so 3 alone stays. Nothing is sent before the
    // question is confirmed.
    Play("include parts/take-rewards.inc\ntap BG/AllDelete\nwait 1\nnot-sent 24079\ntap Panel/Ok\ngone Info/Grid/9");
    EXPECT_EQ(ShownBelow("Info/Grid"), "3 ");
}

}  // namespace
}  // namespace marlune
