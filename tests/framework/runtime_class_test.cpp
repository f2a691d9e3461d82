/*
 * Checks that run-time class records are found by name, create objects and answer questions of
 * derivation, and that a newer module in the chain hides the records of an older one.
 * RegisterTestModule adds a module that stays for the whole process, and the tests share that
 * chain. A test that adds a module of its own therefore has to take it out again, or later lookups
 * by name would still meet it.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "platform/framework/module.h"
#include "tests/framework/test_module.h"

TEST(RuntimeClassTest, CreatesRegisteredClassesByNameThroughTheChain) {
    RegisterTestModule();

    const CRuntimeClass* cls = AfxFindRuntimeClass("CTestCreatable");
    // Addresses are compared: the lookup must give the class's own static record, not one with
    // equal contents.
    ASSERT_EQ(cls, &CTestCreatable::classCTestCreatable);
    std::unique_ptr<CObject> object(cls->CreateObject());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetRuntimeClass(), cls);
    EXPECT_TRUE(object->IsKindOf(&CCmdTarget::classCCmdTarget));
    EXPECT_TRUE(object->IsKindOf(&CObject::classCObject));
    EXPECT_FALSE(object->IsKindOf(&CWnd::classCWnd));

    // Known but not creatable; unknown; names match exactly.
    const CRuntimeClass* abstract = AfxFindRuntimeClass("CTestAbstract");
    // The record is found, so the null from CreateObject comes from its empty create function and
    // not from a failed lookup.
    ASSERT_NE(abstract, nullptr);
    EXPECT_EQ(abstract->CreateObject(), nullptr);
    EXPECT_EQ(AfxFindRuntimeClass("CNoSuchClass"), nullptr);
    EXPECT_EQ(AfxFindRuntimeClass("ctestcreatable"), nullptr);
}

TEST(RuntimeClassTest, DerivationFollowsTheBaseRecords) {
    struct Case {
        const CRuntimeClass* cls;
        const CRuntimeClass* base;
        bool derived;
    };
    const std::array cases = {
        Case{&CDialog::classCDialog, &CWnd::classCWnd, true},
        Case{&CDialog::classCDialog, &CObject::classCObject, true},           // two steps up
        Case{&CWnd::classCWnd, &CWnd::classCWnd, true},                       // itself
        Case{&CWnd::classCWnd, &CDialog::classCDialog, false},                // not downwards
        Case{&CTestCreatable::classCTestCreatable, &CWnd::classCWnd, false},  // sibling
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.cls->IsDerivedFrom(c.base), c.derived)
            << c.cls->m_lpszClassName << " from " << c.base->m_lpszClassName;
    }
}

namespace {

// A second module that shadows CTestCreatable's name with another record.
const CRuntimeClass kShadow = {"CTestCreatable", 1, 1, nullptr, &CObject::classCObject};
const std::array<const CRuntimeClass*, 1> kShadowClasses = {&kShadow};
const ModuleResources kShadowModule{"shadow", {}, {}, kShadowClasses};

}  // namespace

TEST(ModuleChainTest, NewestModuleWinsUntilItIsTerminated) {
    RegisterTestModule();
    // A local object, so it has to leave the chain before the test returns.
    AFX_EXTENSION_MODULE shadow;
    ASSERT_TRUE(AfxInitExtensionModule(shadow, &kShadowModule));
    // The newest module is asked first, so its record hides the older one of the same name. It has
    // no dialog templates, so the search for one goes on to the test module.
    new CDynLinkLibrary(shadow);
    EXPECT_EQ(AfxFindRuntimeClass("CTestCreatable"), &kShadow);
    // Resources of the older module are still found behind it.
    EXPECT_NE(AfxFindDialogTemplate(kTestDialogId), nullptr);

    AfxTermExtensionModule(shadow);
    // The older record was only hidden, not replaced, and is found again.
    EXPECT_EQ(AfxFindRuntimeClass("CTestCreatable"), &CTestCreatable::classCTestCreatable);
}

TEST(ModuleChainTest, UninitialisedModuleJoinsNothing) {
    AFX_EXTENSION_MODULE module;
    EXPECT_FALSE(AfxInitExtensionModule(module, nullptr));
    auto* library = new CDynLinkLibrary(module);  // not in the chain: its creator deletes it
    EXPECT_EQ(library->m_hResource, nullptr);
    delete library;
    // No module has this id, so the search passes the whole chain and would meet an entry wrongly
    // left by the deleted library.
    EXPECT_EQ(AfxFindDialogTemplate(kMissingDialogId), nullptr);
}
