/*
 * Checks menus loaded from resources, changes to their items, and the way a chosen command gets
 * back to a window. A menu bar holds pop-ups, and changes by command id search through them while
 * changes by position count within one menu. TrackPopupMenu does not run the handler itself: it
 * posts the command as a task, which runs after the current handler has finished. The window may
 * have been destroyed by then, so a posted task must cope with a missing target.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/menu.h"
#include "platform/toolkit/headless/headless_toolkit.h"
#include "platform/toolkit/headless/scripted_dialog.h"
#include "tests/framework/test_module.h"

TEST(MenuTest, LoadsPopupsAndEnablesItemsByCommand) {
    RegisterTestModule();
    CMenu missing;
    EXPECT_FALSE(missing.LoadMenu(kMissingDialogId));
    EXPECT_EQ(missing.GetSubMenu(0), nullptr);

    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(kTestMenuId));
    ASSERT_EQ(menu.GetMenuItemCount(), 1);
    EXPECT_EQ(menu.GetItems()[0].text, "Edit");
    EXPECT_EQ(menu.GetSubMenu(1), nullptr);
    CMenu* popup = menu.GetSubMenu(0);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->GetMenuItemCount(), 2);
    EXPECT_EQ(popup->GetItems()[0].text, "Cut");
    EXPECT_TRUE(popup->GetItems()[0].enabled);
    // Paste is grey in the resource itself, so the tests below can see it change in both
    // directions.
    EXPECT_FALSE(popup->GetItems()[1].enabled);

    // Answers the previous state; the bar finds commands inside its pop-ups.
    EXPECT_EQ(menu.EnableMenuItem(kCutCommand, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
    EXPECT_FALSE(popup->GetItems()[0].enabled);
    EXPECT_EQ(popup->EnableMenuItem(kPasteCommand, MF_BYCOMMAND | MF_ENABLED), MF_GRAYED);
    EXPECT_TRUE(popup->GetItems()[1].enabled);
    // Position 1 is Paste, which the call by command has just enabled, so the previous state
    // answered here is MF_ENABLED.
    EXPECT_EQ(popup->EnableMenuItem(1, MF_BYPOSITION | MF_GRAYED), MF_ENABLED);
    // An unknown command is reported with all bits set, because 0 already means that the item was
    // enabled.
    EXPECT_EQ(popup->EnableMenuItem(999, MF_BYCOMMAND | MF_ENABLED), 0xFFFFFFFFu);

    menu.DestroyMenu();
    EXPECT_EQ(menu.GetMenuItemCount(), 0);
}

TEST(MenuTest, ModifyMenuRenamesAnItemAndSetsItsState) {
    RegisterTestModule();
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(kTestMenuId));
    // Refers to the pop-up inside the menu and is no copy, so changes made through the bar are
    // visible here.
    const CMenu& popup = *menu.GetSubMenu(0);
    // The flags set the whole state: without MF_GRAYED the item becomes enabled, although Paste
    // was grey when loaded.
    EXPECT_TRUE(menu.ModifyMenu(kPasteCommand, MF_BYCOMMAND, kPasteCommand, "Paste Rows"));
    EXPECT_EQ(popup.GetItems()[1].text, "Paste Rows");
    EXPECT_TRUE(popup.GetItems()[1].enabled);
    // The third argument is the new command id, so an item found by position can change its
    // command as well as its text.
    EXPECT_TRUE(menu.GetSubMenu(0)->ModifyMenu(0, MF_BYPOSITION | MF_GRAYED, 77, "Cut All"));
    EXPECT_EQ(popup.GetItems()[0].id, 77u);
    EXPECT_EQ(popup.GetItems()[0].text, "Cut All");
    EXPECT_FALSE(popup.GetItems()[0].enabled);
    EXPECT_FALSE(menu.ModifyMenu(999, MF_BYCOMMAND, 1, "None"));
    EXPECT_FALSE(menu.ModifyMenu(0, MF_BYPOSITION, 1, "A pop-up")) << "pop-ups are not items";
}

TEST(MenuTest, ChosenCommandIsHandledAfterTheNotificationThatOpenedTheMenu) {
    RegisterTestModule();
    HeadlessToolkit toolkit;
    toolkit.chooseMenuCommand(kCutCommand);
    toolkit.chooseMenuCommand(kPasteCommand);  // grey: cannot be chosen
    TestDialog dialog;
    // Makes the handler of the Run button open the menu and record "menu returned" after the call.
    dialog.menuOnRun = true;
    toolkit.onDialog(kTestDialogId, [](ScriptedDialog& user) {
        user.press(kRunButton);
        user.press(kRunButton);
        user.escape();
    });
    dialog.DoModal();
    // "cut" follows "menu returned", so the command waited until the handler that opened the menu
    // was done. The second round adds no command, because the grey item was refused.
    EXPECT_EQ(dialog.events, (std::vector<std::string>{"run", "menu returned", "cut", "run",
                                                       "menu returned", "cancel"}));
    ASSERT_EQ(toolkit.menus().size(), 2u);
    EXPECT_EQ(toolkit.menus()[0].screenPoint, (CPoint{50, 60}));
    ASSERT_EQ(toolkit.menus()[0].items.size(), 2u);
    EXPECT_EQ(toolkit.menus()[0].items[1].text, "Paste");
    EXPECT_FALSE(toolkit.menus()[0].items[1].enabled);
    EXPECT_EQ(toolkit.menus()[0].chosen, kCutCommand);
    // Command 0 stands for no choice, which is what the refused item leaves behind.
    EXPECT_EQ(toolkit.menus()[1].chosen, 0u);
    EXPECT_EQ(
        toolkit.failures(),
        std::vector<std::string>{"menu command " + std::to_string(kPasteCommand) + " is grey"});
}

namespace {

// A toolkit that answers every menu with one command and keeps posted tasks for the test
// to run when it likes.
class HoldingToolkit : public HeadlessToolkit {
  public:
    unsigned TrackPopupMenu(const CMenu&, CPoint, CWnd*) override { return kCutCommand; }
    // Posted tasks are not run here, which lets a test destroy the target window between posting
    // and running.
    void Post(std::function<void()> task) override { held.push_back(std::move(task)); }
    std::vector<std::function<void()>> held;
};

}  // namespace

TEST(MenuTest, PostedCommandReachesALiveWindowAndIsDroppedForADestroyedOne) {
    RegisterTestModule();
    HoldingToolkit toolkit;
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(kTestMenuId));
    // Held by pointer so that the dialog can be destroyed in the middle of the test, before the
    // toolkit and the tasks it holds.
    auto target = std::make_unique<TestDialog>();
    EXPECT_TRUE(menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN, 0, 0, target.get()));
    EXPECT_TRUE(menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN, 0, 0, target.get()));
    ASSERT_EQ(toolkit.held.size(), 2u);
    EXPECT_TRUE(target->events.empty());  // nothing is handled while the menu call runs
    // Runs the first task while its target still exists; the second stays queued until the target
    // is destroyed.
    toolkit.held[0]();
    EXPECT_EQ(target->events, std::vector<std::string>{"cut"});
    target.reset();
    toolkit.held[1]();  // the window is gone: the command must not reach freed memory
    // Without an owner there is no window to receive the command, so the call reports failure.
    EXPECT_FALSE(menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN, 0, 0, nullptr));
}
