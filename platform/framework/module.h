#pragma once

#include <string_view>

#include "platform/framework/cmd_target.h"
#include "platform/framework/resource_types.h"

// The module chain: every loaded module that registered itself with a CDynLinkLibrary.
// Resources and run-time classes are looked up by walking it, newest module first.

// The framework's record of one extension module, filled by AfxInitExtensionModule.
struct AFX_EXTENSION_MODULE {
    bool bInitialized = false;
    HINSTANCE hModule = nullptr;
    HINSTANCE hResource = nullptr;
};

// Fills `state` for the module whose resources `hInstance` describes. Answers false (and
// leaves `state` uninitialised) when `hInstance` is null.
bool AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HINSTANCE hInstance);

// Removes every CDynLinkLibrary of `state` from the chain and deletes it; for a module
// that is about to be unloaded, and for tests.
void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state);

// Puts a module into the chain. Create it with new: the framework owns it from then on
// and deletes it when its module is terminated or the process ends. A module whose
// record was not initialised joins nothing.
class CDynLinkLibrary : public CCmdTarget {
  public:
    static const CRuntimeClass classCDynLinkLibrary;

    explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state, bool bSystem = false);
    ~CDynLinkLibrary() override;
    CDynLinkLibrary(const CDynLinkLibrary&) = delete;
    CDynLinkLibrary& operator=(const CDynLinkLibrary&) = delete;

    const CRuntimeClass* GetRuntimeClass() const override;

    HINSTANCE m_hModule;
    HINSTANCE m_hResource;
    bool m_bSystem;
};

// The first dialog template / menu with `id` along the chain, or null.
const DialogTemplate* AfxFindDialogTemplate(unsigned id);
const MenuTemplate* AfxFindMenuTemplate(unsigned id);
const AcceleratorTemplate* AfxFindAcceleratorTemplate(unsigned id);
// The first run-time class named `className` (exact match) along the chain, or null.
const CRuntimeClass* AfxFindRuntimeClass(std::string_view className);
