#include "plugin/zod_id_ps_class.h"

#include "model/project_directory.h"
#include "platform/framework/message_box.h"
#include "platform/grid/grid_library.h"
#include "platform/site/site.h"
#include "setup_dialog/property_flow_setup_dialog.h"

namespace {

// The version of the grid library that the module was written for.
constexpr int kGridLibraryVersion = 0x0600;

// What OnProperties answers when it does not open the dialog, as after Cancel.
constexpr int kRefusedResult = 0;

}  // namespace

// Creatable but not serialisable (schema 0xFFFF); objects have the size of a plain
// command target, since the class adds no data.
const CRuntimeClass CZodIdPsClass::classCZodIdPsClass = {"CZodIdPsClass", sizeof(CCmdTarget),
                                                         0xFFFF, &CZodIdPsClass::CreateObject,
                                                         &CCmdTarget::classCCmdTarget};

CObject* CZodIdPsClass::CreateObject() { return new CZodIdPsClass; }

const CRuntimeClass* CZodIdPsClass::_GetBaseClass() { return &CCmdTarget::classCCmdTarget; }

const CRuntimeClass* CZodIdPsClass::GetRuntimeClass() const { return &classCZodIdPsClass; }

const AFX_MSGMAP_ENTRY CZodIdPsClass::_messageEntries[] = {{0, nullptr}};

const AFX_MSGMAP CZodIdPsClass::messageMap = {&CZodIdPsClass::_GetBaseMessageMap,
                                              CZodIdPsClass::_messageEntries};

const AFX_MSGMAP* CZodIdPsClass::_GetBaseMessageMap() { return &CCmdTarget::messageMap; }

const AFX_MSGMAP* CZodIdPsClass::GetMessageMap() const { return &messageMap; }

CZodIdPsClass::CZodIdPsClass() = default;

CZodIdPsClass::~CZodIdPsClass() = default;

int CZodIdPsClass::OnProperties(const std::string& path) {
    int argc = 1;
    char programName[] = "draftonsch.exe";
    char* argv[] = {programName};
    siteInit(&argc, argv);
    GXInit(kGridLibraryVersion, nullptr, nullptr);

    // Refused before the dialog opens, since opening it already copies the site default
    // into the project directory.
    const std::string problem = workDirectoryProblem(path);
    if (!problem.empty()) {
        AfxMessageBox(problem, MB_OK | MB_ICONEXCLAMATION);
        return kRefusedResult;
    }

    PropertyFlowSetupDialog dialog(nullptr);
    dialog.setWorkDirectory(path);
    return dialog.DoModal();
}
