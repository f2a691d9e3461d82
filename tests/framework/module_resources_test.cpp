/*
 * Loads the module's dialogs, menu and accelerator table through the framework's own lookups and
 * compares them with what the module is meant to offer. Each test starts with
 * RegisterModuleResources, because the lookups find only what has joined the chain of modules. In
 * the dialog tests a script plays the user while DoModal runs, and RecordingDialog keeps the
 * command ids the script caused, to be compared once DoModal has returned.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/accelerator.h"
#include "platform/framework/menu.h"
#include "platform/framework/module.h"
#include "platform/toolkit/headless/headless_toolkit.h"
#include "platform/toolkit/headless/scripted_dialog.h"
#include "resources/module_resources.h"
#include "resources/resource_ids.h"

namespace {

// The module's resources as the module registers them.
void RegisterModuleResources() {
    // Static, because the module is given the address of the resources and later tests in the same
    // process still look things up in them. The empty list is the place of the run-time classes.
    static const ModuleResources resources{
        "propflow", ModuleDialogTemplates(), ModuleMenus(), {}, ModuleAccelerators()};
    static AFX_EXTENSION_MODULE module;
    // A second call in the same process returns here, so the module joins the chain once however
    // many tests ask for it.
    if (module.bInitialized) return;
    AfxInitExtensionModule(module, &resources);
    // No pointer is kept: the object joins the chain as it is made. Only one made for an
    // uninitialised module is left to its creator to delete.
    new CDynLinkLibrary(module);
}

// Records the commands that reach it.
class RecordingDialog : public CDialog {
  public:
    using CDialog::CDialog;
    // Records the id before passing it on, so a command is listed even when no handler takes it or
    // when its handler ends the dialog.
    bool OnCmdMsg(unsigned id) override {
        commands.push_back(id);
        return CDialog::OnCmdMsg(id);
    }
    std::vector<unsigned> commands;
};

}  // namespace

TEST(ModuleResourcesTest, SetupDialogAppliesOnEnterAndListsTheFilterItemsInOrder) {
    RegisterModuleResources();
    HeadlessToolkit toolkit;
    RecordingDialog dialog(IDD_PROPERTY_FLOW_SETUP);
    toolkit.onDialog(IDD_PROPERTY_FLOW_SETUP, [](ScriptedDialog& user) {
        EXPECT_EQ(user.dialog().GetWindowText(), "Property Flow Setup");
        EXPECT_EQ(user.window(IDC_OWNER_FILTER)->GetItems(),
                  (std::vector<std::string>{"All", "Comp", "Function", "Net", "Pin"}));
        EXPECT_EQ(user.window(IDC_TRANSFER_FILTER)->GetItems(),
                  (std::vector<std::string>{"All", "Non-Transfer", "Transfer"}));
        EXPECT_EQ(user.window(IDC_PROPERTY_GRID)->GetWindowClass(), kGridWindowClass);
        // Enter presses the default button, which is Apply here and leaves the dialog open. Escape
        // is then needed to end DoModal, hence the two commands expected below.
        user.pressEnter();
        user.escape();
    });
    dialog.DoModal();
    EXPECT_EQ(dialog.commands, (std::vector<unsigned>{IDC_APPLY, IDCANCEL}));
    EXPECT_TRUE(toolkit.failures().empty());
}

TEST(ModuleResourcesTest, ImportDialogRadioButtonsFormOneAutomaticGroup) {
    RegisterModuleResources();
    HeadlessToolkit toolkit;
    RecordingDialog dialog(IDD_IMPORT_FROM);
    toolkit.onDialog(IDD_IMPORT_FROM, [](ScriptedDialog& user) {
        // Sets the first choice without sending a command: the list expected below begins with the
        // first check made by the user.
        user.dialog().CheckRadioButton(IDC_ZODID_FILE_RADIO, IDC_PACKAGED_DIRECTORY_RADIO,
                                       IDC_ZODID_FILE_RADIO);
        // Nothing here clears the other button by hand. It goes out only if both buttons are
        // automatic and belong to one group.
        user.check(IDC_PACKAGED_DIRECTORY_RADIO);
        EXPECT_EQ(user.window(IDC_ZODID_FILE_RADIO)->GetCheck(), 0);
        user.check(IDC_ZODID_FILE_RADIO);
        EXPECT_EQ(user.window(IDC_PACKAGED_DIRECTORY_RADIO)->GetCheck(), 0);
        user.pressEnter();  // OK is the default button
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.commands,
              (std::vector<unsigned>{IDC_PACKAGED_DIRECTORY_RADIO, IDC_ZODID_FILE_RADIO, IDOK}));
}

TEST(ModuleResourcesTest, SelectMenuHasOnePopupWithSelectDeselectAndTheHistory) {
    RegisterModuleResources();
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_SELECT_MENU));
    const CMenu* popup = menu.GetSubMenu(0);
    ASSERT_NE(popup, nullptr);
    // The separator counts as an item: two selection commands, the separator and three history
    // commands make 6. It is an ASSERT because the lines below index up to item 5.
    ASSERT_EQ(popup->GetMenuItemCount(), 6);
    EXPECT_EQ(popup->GetItems()[0].id, static_cast<unsigned>(ID_SELECT));
    EXPECT_EQ(popup->GetItems()[0].text, "Select");
    EXPECT_EQ(popup->GetItems()[1].id, static_cast<unsigned>(ID_DESELECT));
    EXPECT_EQ(popup->GetItems()[1].text, "Deselect");
    EXPECT_EQ(popup->GetItems()[2].id, kMenuSeparator);
    EXPECT_EQ(popup->GetItems()[2].text, "");
    EXPECT_EQ(popup->GetItems()[3].id, static_cast<unsigned>(ID_EDIT_UNDO));
    EXPECT_EQ(popup->GetItems()[4].id, static_cast<unsigned>(ID_EDIT_REDO));
    EXPECT_EQ(popup->GetItems()[5].id, static_cast<unsigned>(ID_SHOW_CHANGES));
    EXPECT_EQ(popup->GetItems()[5].text, "Show changes");
}

TEST(ModuleResourcesTest, SetupAcceleratorsAreTheEditingKeysAndShowChanges) {
    RegisterModuleResources();
    const HACCEL keys = LoadAccelerators(IDR_SETUP_ACCELERATORS);
    ASSERT_NE(keys, nullptr);
    const struct {
        unsigned short key;
        unsigned char modifiers;
        // 0 means that no command is expected. Plain Z and Ctrl+Shift+Y must not match the entries
        // for Ctrl+Z and Ctrl+Y, so the modifiers have to agree exactly.
        int command;
    } cases[] = {
        {'Z', FCONTROL, ID_EDIT_UNDO},
        {'Y', FCONTROL, ID_EDIT_REDO},
        {'Z', FCONTROL | FSHIFT, ID_EDIT_REDO},
        {'C', FCONTROL, ID_EDIT_COPY},
        {'V', FCONTROL, ID_EDIT_PASTE},
        {'D', FCONTROL, ID_SHOW_CHANGES},
        {'Z', 0, 0},
        {'Y', FCONTROL | FSHIFT, 0},
    };
    for (const auto& c : cases) {
        // The modifiers are printed as an int, since a stream would show an unsigned char as a
        // character.
        EXPECT_EQ(FindAcceleratorCommand(keys, c.key, c.modifiers),
                  static_cast<unsigned>(c.command))
            << static_cast<char>(c.key) << " with " << int{c.modifiers};
    }
}
