/*
 * Keeps the registered modules in one process-wide list and looks up resources and run-time
 * classes in it. A module first has its record filled by AfxInitExtensionModule and then creates a
 * CDynLinkLibrary from that record, whose constructor enters the object in the list. The lookups
 * share one walk that stops at the first match. A library can be deleted by the list or by its
 * creator, and g_chainDeleting tells the destructor which of the two is happening.
 */
#include "platform/framework/module.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Set while the chain itself deletes a library, so that its destructor does not try to
// leave the chain again.
bool g_chainDeleting = false;

// The chain, newest module first. Owns its libraries; they are deleted when their
// module is terminated or the process ends.
struct ChainHolder {
    std::vector<std::unique_ptr<CDynLinkLibrary>> libraries;
    ~ChainHolder() {
        // The flag stays set from here on, because the list itself is going away and no destructor
        // may search it any more.
        g_chainDeleting = true;
        libraries.clear();
    }
};

// Built on the first call, so a module can register while other static objects are still being
// constructed.
std::vector<std::unique_ptr<CDynLinkLibrary>>& Chain() {
    static ChainHolder holder;
    return holder.libraries;
}

// `match` answers a pointer into the module's data, or null to go on. If modules B (newest) and A
// both define dialog 5, B's is returned and A's stays hidden until B leaves the chain.
template <class Found, class Match>
const Found* FindInChain(Match match) {
    for (const auto& library : Chain()) {
        if (library->m_hResource == nullptr) continue;
        if (const Found* found = match(*library->m_hResource)) return found;
    }
    return nullptr;
}

}  // namespace

const CRuntimeClass CDynLinkLibrary::classCDynLinkLibrary = {
    "CDynLinkLibrary", sizeof(CDynLinkLibrary), 0xFFFF, nullptr, &CCmdTarget::classCCmdTarget};

bool AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HINSTANCE hInstance) {
    if (hInstance == nullptr) return false;
    state.hModule = hInstance;
    state.hResource = hInstance;
    state.bInitialized = true;
    return true;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state) {
    auto& chain = Chain();
    // Matching libraries are moved out first and deleted after the loop, so their destructors run
    // when the list is complete again and no iterator into it is in use.
    std::vector<std::unique_ptr<CDynLinkLibrary>> removed;
    for (auto it = chain.begin(); it != chain.end();) {
        if (state.hModule != nullptr && (*it)->m_hModule == state.hModule) {
            removed.push_back(std::move(*it));
            it = chain.erase(it);
        } else {
            ++it;
        }
    }
    g_chainDeleting = true;
    removed.clear();
    g_chainDeleting = false;
    // A cleared record makes a later CDynLinkLibrary built from it join nothing until the record
    // is initialised again.
    state = AFX_EXTENSION_MODULE{};
}

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state, bool bSystem)
    : m_hModule(state.hModule), m_hResource(state.hResource), m_bSystem(bSystem) {
    if (!state.bInitialized) return;
    auto& chain = Chain();
    // The unique_ptr takes over `this`, so an object on the stack or inside another object must
    // not get here.
    chain.insert(chain.begin(), std::unique_ptr<CDynLinkLibrary>(this));
}

CDynLinkLibrary::~CDynLinkLibrary() {
    if (g_chainDeleting) return;
    // Deleted by its creator rather than by the chain: leave the chain without a second
    // deletion.
    auto& chain = Chain();
    auto it = std::find_if(chain.begin(), chain.end(),
                           [this](const auto& library) { return library.get() == this; });
    // Erasing the entry alone would delete this object again through its unique_ptr, hence
    // release() first.
    if (it != chain.end()) {
        (void)it->release();
        chain.erase(it);
    }
}

const CRuntimeClass* CDynLinkLibrary::GetRuntimeClass() const { return &classCDynLinkLibrary; }

const DialogTemplate* AfxFindDialogTemplate(unsigned id) {
    return FindInChain<DialogTemplate>([id](const ModuleResources& module) {
        auto it = std::find_if(module.dialogs.begin(), module.dialogs.end(),
                               [id](const DialogTemplate& t) { return t.id == id; });
        return it != module.dialogs.end() ? &*it : nullptr;
    });
}

const MenuTemplate* AfxFindMenuTemplate(unsigned id) {
    return FindInChain<MenuTemplate>([id](const ModuleResources& module) {
        auto it = std::find_if(module.menus.begin(), module.menus.end(),
                               [id](const MenuTemplate& t) { return t.id == id; });
        return it != module.menus.end() ? &*it : nullptr;
    });
}

const AcceleratorTemplate* AfxFindAcceleratorTemplate(unsigned id) {
    return FindInChain<AcceleratorTemplate>([id](const ModuleResources& module) {
        auto it = std::find_if(module.accelerators.begin(), module.accelerators.end(),
                               [id](const AcceleratorTemplate& t) { return t.id == id; });
        return it != module.accelerators.end() ? &*it : nullptr;
    });
}

const CRuntimeClass* AfxFindRuntimeClass(std::string_view className) {
    return FindInChain<CRuntimeClass>([className](const ModuleResources& module) {
        auto it = std::find_if(module.classes.begin(), module.classes.end(),
                               [className](const CRuntimeClass* cls) {
                                   return cls != nullptr && cls->m_lpszClassName == className;
                               });
        // The table holds pointers to class records, so the element itself is returned and not its
        // address.
        return it != module.classes.end() ? *it : nullptr;
    });
}
