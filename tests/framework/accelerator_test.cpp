/*
 * Drives a modal dialog with scripted key presses and compares the result of each press with the
 * commands that the dialog's handlers recorded. The test resources are registered first and the
 * toolkit exists before the dialog runs. The script given to onDialog runs inside DoModal, which
 * is why the lists are compared only after that call returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/accelerator.h"
#include "platform/toolkit/headless/headless_toolkit.h"
#include "platform/toolkit/headless/scripted_dialog.h"
#include "tests/framework/test_module.h"

// A dialog's accelerator table turns keys into commands of its message map; every other
// key is left to the controls.

TEST(AcceleratorTest, KeysWithExactlyTheirModifiersSendTheirCommands) {
    RegisterTestModule();
    HeadlessToolkit toolkit;
    TestDialog dialog;
    ASSERT_TRUE(dialog.LoadAccelTable(kTestAcceleratorsId));
    std::vector<bool> translated;
    toolkit.onDialog(kTestDialogId, [&](ScriptedDialog& user) {
        translated.push_back(user.pressKey('X', FCONTROL));
        translated.push_back(user.pressKey('X'));                     // no Ctrl
        translated.push_back(user.pressKey('X', FCONTROL | FSHIFT));  // one modifier too many
        translated.push_back(user.pressKey('R', FCONTROL | FSHIFT));
        // VK_F1 + 4 is F5, pressed without modifiers; its command leaves "apply" in the events.
        translated.push_back(user.pressKey(VK_F1 + 4));
        translated.push_back(user.pressKey('R', FCONTROL));
        user.escape();
    });
    dialog.DoModal();
    EXPECT_EQ(translated, (std::vector<bool>{true, false, false, true, true, false}));
    EXPECT_EQ(dialog.events, (std::vector<std::string>{"cut", "run", "apply", "cancel"}));
    EXPECT_EQ(toolkit.failures(), std::vector<std::string>());
}

TEST(AcceleratorTest, NoTableOrAnEndedDialogTranslatesNothing) {
    RegisterTestModule();
    HeadlessToolkit toolkit;
    TestDialog dialog;
    EXPECT_FALSE(dialog.LoadAccelTable(kMissingDialogId));
    EXPECT_EQ(dialog.GetAccelTable(), nullptr);
    EXPECT_EQ(FindAcceleratorCommand(nullptr, 'X', FCONTROL), 0u);
    toolkit.onDialog(kTestDialogId, [&](ScriptedDialog& user) {
        EXPECT_FALSE(user.pressKey('X', FCONTROL));
        // The table is now loaded, so Ctrl+X would match; the refusal two lines below can then
        // come only from the ended dialog.
        ASSERT_TRUE(dialog.LoadAccelTable(kTestAcceleratorsId));
        dialog.EndDialog(IDOK);
        EXPECT_FALSE(dialog.userKeyDown('X', FCONTROL)) << "input after EndDialog is dropped";
    });
    dialog.DoModal();
    EXPECT_EQ(dialog.events, std::vector<std::string>());
}
