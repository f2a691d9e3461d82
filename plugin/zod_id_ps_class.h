#pragma once

#include <string>

#include "platform/framework/cmd_target.h"

// The module's one exported class. The host creates it by name through its run-time
// class record and calls OnProperties; the object itself carries no state.
class CZodIdPsClass : public CCmdTarget {
  public:
    static const CRuntimeClass classCZodIdPsClass;
    static CObject* CreateObject();
    static const CRuntimeClass* _GetBaseClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    static const AFX_MSGMAP_ENTRY _messageEntries[];
    static const AFX_MSGMAP messageMap;
    static const AFX_MSGMAP* _GetBaseMessageMap();
    const AFX_MSGMAP* GetMessageMap() const override;

    CZodIdPsClass();
    ~CZodIdPsClass() override;

    // Runs the Property Flow Setup dialog on the work directory `path` (the project
    // directory is three levels above it). Answers 1 after OK, 0 after Cancel, -1 when
    // the dialog cannot be created.
    int OnProperties(const std::string& path);
};

// The exported symbol of CZodIdPsClass::OnProperties, through which the host calls it.
inline constexpr const char* kOnPropertiesSymbol =
    "_ZN13CZodIdPsClass12OnPropertiesERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE";
