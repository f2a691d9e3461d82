#pragma once

#include <string>
#include <vector>

#include "platform/framework/dialog.h"

// A small module of the tests' own: dialog templates, a menu and run-time classes,
// registered with the module chain by RegisterTestModule.

inline constexpr unsigned kTestDialogId = 100;
inline constexpr unsigned kSecondDialogId = 101;
inline constexpr unsigned kMissingDialogId = 999;
inline constexpr unsigned kTestMenuId = 200;
// Keys: Ctrl+X the cut command, Ctrl+Shift+R the Run button's, F5 the Apply button's.
inline constexpr unsigned kTestAcceleratorsId = 300;

// Controls of dialog 100, in template order.
inline constexpr int kNameEdit = 10;
inline constexpr int kKindCombo = 11;    // sorted; items given unsorted
inline constexpr int kApplyButton = 12;  // the default push button
inline constexpr int kRunButton = 13;
inline constexpr int kHelpButton = 14;
inline constexpr int kFlagCheck = 15;
inline constexpr int kDisabledButton = 16;
inline constexpr int kRadioA = 20;  // an automatic group of three
inline constexpr int kRadioB = 21;
inline constexpr int kRadioC = 22;
inline constexpr int kAfterRadios = 23;  // starts the next group
inline constexpr int kGridPlace = 30;    // custom control of class "GXWND"

// Commands of the pop-up of menu 200.
inline constexpr unsigned kCutCommand = 40;
inline constexpr unsigned kPasteCommand = 41;  // grey in the resource

// Puts the test module into the chain (once per process).
void RegisterTestModule();

// Dynamically creatable; derives from CCmdTarget.
class CTestCreatable : public CCmdTarget {
  public:
    static const CRuntimeClass classCTestCreatable;
    static CObject* CreateObject();
    static const CRuntimeClass* _GetBaseClass();
    const CRuntimeClass* GetRuntimeClass() const override;
};

// Known by name but not creatable.
class CTestAbstract : public CCmdTarget {
  public:
    static const CRuntimeClass classCTestAbstract;
    const CRuntimeClass* GetRuntimeClass() const override;
};

// Dialog 100 with handlers that record what ran, in order, into `events`.
class TestDialog : public CDialog {
  public:
    static const AFX_MSGMAP_ENTRY _messageEntries[];
    static const AFX_MSGMAP messageMap;
    static const AFX_MSGMAP* _GetBaseMessageMap();
    const AFX_MSGMAP* GetMessageMap() const override;

    explicit TestDialog(unsigned templateId = kTestDialogId, CWnd* parent = nullptr)
        : CDialog(templateId, parent) {}

    void DoDataExchange(CDataExchange* pDX) override;
    void OnCancel() override;

    void OnApply() { events.push_back("apply"); }
    // With `menuOnRun`, shows the pop-up of menu 200 and records when it returned.
    void OnRun();
    void OnFlag() { events.push_back("flag"); }
    void OnRadio() { events.push_back("radio"); }
    void OnCut() { events.push_back("cut"); }

    std::string name;
    bool refuseCancel = false;
    bool menuOnRun = false;
    std::vector<std::string> events;
};
