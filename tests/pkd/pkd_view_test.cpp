/*
 * Tests the handle-based functions that load a packaged design into a view and read it back. A
 * view comes from pkdSetupDesignView, is filled by pkdLoadPackagedFiles from a chip, a part and a
 * net file, and is walked through enumerators that must each be ended. LoadedView ties a view's
 * life to a scope, while drain and first use up an enumerator and end it, so that a test can
 * compare plain names or keep one object. The tests also cover misuse with handles of the wrong
 * kind or null, failed loads and their error record, directives, and the limit on live views.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/pkd/pkd.h"
#include "tests/framework_files/temp_directory.h"

namespace {

// The build supplies the directory as a macro; a std::string lets the tests append file names with
// +.
const std::string kDemo = std::string(PROPFLOW_DEMO_PACKAGED_DIR);

// A view loaded from `directory`, released at the end of the test.
class LoadedView {
  public:
    explicit LoadedView(const std::string& directory) : view_(pkdSetupDesignView()) {
        // The joined paths are temporaries that live until the end of this full expression, so
        // their c_str() pointers stay valid for the whole call but not after it.
        loaded_ = pkdLoadPackagedFiles(view_, (directory + "/pstchip.dat").c_str(),
                                       (directory + "/pstxprt.dat").c_str(),
                                       (directory + "/pstxnet.dat").c_str());
    }
    // A copy would hold the same handle, and both destructors would then delete it.
    LoadedView(const LoadedView&) = delete;
    LoadedView& operator=(const LoadedView&) = delete;
    // Runs after a failed load too, and when an ASSERT leaves the test early, so the view is
    // released on those paths as well.
    ~LoadedView() { pkdDeleteObject(view_, 0); }

    pkdView* get() const { return view_; }
    int loaded() const { return loaded_; }

  private:
    pkdView* view_;
    int loaded_ = 0;
};

// The names that `next` hands out until null, after which it must stay null; the
// enumerator is ended.
template <typename Next>
std::vector<std::string> drain(pkdEnumerator* enumerator, Next next) {
    // Names are copied into strings while the enumerator is still open, so the result does not
    // depend on its life.
    std::vector<std::string> names;
    while (pkdObject* object = next(enumerator)) names.push_back(pkdObjectName(object));
    // This extra call has to come before the enumerator is ended, since the handle may not be used
    // afterwards.
    EXPECT_EQ(next(enumerator), nullptr) << "an ended enumeration starts again";
    pkdEndEnumeration(enumerator);
    return names;
}

// Answers the first object, or null when there is none, and ends the enumerator at once. Callers
// go on using the object, so it has to outlive its enumerator.
pkdObject* first(pkdEnumerator* enumerator, pkdObject* (*next)(pkdEnumerator*)) {
    pkdObject* object = next(enumerator);
    pkdEndEnumeration(enumerator);
    return object;
}

TEST(PkdViewTest, DemoDesignEnumeratesInFileOrder) {
    // The count is compared with this starting value rather than with zero. The inner block makes
    // the view's destructor run before the final comparison; without it the view itself would
    // still be counted.
    std::size_t before = pkdLiveHandles();
    {
        LoadedView view(kDemo);
        ASSERT_EQ(view.loaded(), 1) << pkdLastError(view.get())->message;
        EXPECT_EQ(pkdLastError(view.get())->kind, pkdErrorKind::None);

        EXPECT_EQ(drain(pkdBeginInstances(view.get()), pkdNextInstance),
                  (std::vector<std::string>{"cpu_board/mcu", "cpu_board/sram", "cpu_board/r1",
                                            "cpu_board/c1", "cpu_board/y1"}));
        pkdObject* mcu = first(pkdBeginInstances(view.get()), pkdNextInstance);
        EXPECT_EQ(drain(pkdBeginPins(mcu, 15), pkdNextPin),
                  (std::vector<std::string>{"VDD", "GND", "XTAL1", "XTAL2", "PB0", "RESET"}));
        EXPECT_EQ(drain(pkdBeginProperties(mcu, 2), pkdNextProperty),
                  (std::vector<std::string>{"PATH", "SEC", "LOCATION", "FUNC_DES", "VOLTAGE",
                                            "ROOM", "SPEED_GRADE"}));

        std::vector<std::string> physical;
        // Written out instead of calling drain, because drain collects pkdObjectName and this
        // check is about the physical names. The enumerator must therefore be ended by hand, or
        // the handle count at the end would not match.
        pkdEnumerator* nets = pkdBeginNets(view.get(), 15, 0xF00);
        while (pkdObject* net = pkdNextNet(nets)) physical.push_back(pkdNetPhysicalName(net));
        pkdEndEnumeration(nets);
        EXPECT_EQ(physical, (std::vector<std::string>{"VCC", "GND", "XTAL_IN", "XTAL_OUT",
                                                      "RESET_N", "SPI_CS", "NC"}));

        EXPECT_EQ(drain(pkdBeginPackageInstances(view.get()), pkdNextPackageInstance),
                  (std::vector<std::string>{"U1", "U2", "R1", "C1", "Y1"}));
        pkdObject* u1 = first(pkdBeginPackageInstances(view.get()), pkdNextPackageInstance);
        // Stays null if no property has the wanted name, which the ASSERT below catches before the
        // value is read. The loop runs to the end of the enumeration, so of two properties with
        // that name the later would be kept.
        pkdObject* note = nullptr;
        pkdEnumerator* properties = pkdBeginProperties(u1, 2);
        while (pkdObject* property = pkdNextProperty(properties))
            if (std::string(pkdPropertyName(property)) == "ASSEMBLY_NOTE") note = property;
        pkdEndEnumeration(properties);
        ASSERT_NE(note, nullptr);
        EXPECT_STREQ(pkdPropertyValue(note), "hand solder after reflow");
    }
    // Every view and enumerator made above was released.
    EXPECT_EQ(pkdLiveHandles(), before);
}

TEST(PkdViewTest, EnumeratorsOfAnotherKindAndNullHandlesYieldNothing) {
    LoadedView view(kDemo);
    ASSERT_EQ(view.loaded(), 1);
    pkdEnumerator* instances = pkdBeginInstances(view.get());
    // An enumerator of instances is handed to the functions for nets and pins, which must answer
    // null and leave its position alone: the next proper call still gives the first instance.
    EXPECT_EQ(pkdNextNet(instances), nullptr);
    EXPECT_EQ(pkdNextPin(instances), nullptr);
    // The mismatched calls did not use up the enumeration.
    EXPECT_STREQ(pkdObjectName(pkdNextInstance(instances)), "cpu_board/mcu");
    pkdEndEnumeration(instances);

    pkdObject* net = first(pkdBeginNets(view.get(), 0, 0), pkdNextNet);
    EXPECT_EQ(pkdBeginPins(net, 15), nullptr) << "a net has no instance pins";
    // Getters of text answer an empty string, not null, for an object of the wrong kind, so a
    // caller can use the result as a C string without a check.
    EXPECT_STREQ(pkdPropertyName(net), "");
    EXPECT_STREQ(pkdNetPhysicalName(first(pkdBeginProperties(net, 2), pkdNextProperty)), "");

    EXPECT_EQ(pkdBeginInstances(nullptr), nullptr);
    EXPECT_EQ(pkdNextInstance(nullptr), nullptr);
    EXPECT_STREQ(pkdNetPhysicalName(nullptr), "");
    EXPECT_EQ(pkdLastError(nullptr), nullptr);
    // These two calls have no result to compare; the test passes if they return normally on null.
    pkdEndEnumeration(nullptr);
    pkdDeleteObject(nullptr, 0);
}

TEST(PkdViewTest, FailedLoadNamesFileAndLineAndLeavesTheViewEmpty) {
    TempDirectory dir;
    dir.write("pstchip.dat", TempDirectory::read(kDemo + "/pstchip.dat"));
    dir.write("pstxprt.dat", TempDirectory::read(kDemo + "/pstxprt.dat"));
    dir.write("pstxnet.dat", "FORMAT net 1\nNET a A\nPROPERTY IMPEDANCE \"50 ohm\n");

    LoadedView view(dir.path());
    EXPECT_EQ(view.loaded(), 0);
    const pkdError* error = pkdLastError(view.get());
    EXPECT_EQ(error->kind, pkdErrorKind::Syntax);
    EXPECT_EQ(error->file, dir / "pstxnet.dat");
    EXPECT_EQ(error->line, 3);
    EXPECT_EQ(error->message, "unterminated quoted value");
    // The chip and part files were good, yet none of their objects is left.
    EXPECT_EQ(first(pkdBeginInstances(view.get()), pkdNextInstance), nullptr);
    EXPECT_EQ(first(pkdBeginPackageInstances(view.get()), pkdNextPackageInstance), nullptr);

    // A good load afterwards replaces the contents and clears the error.
    EXPECT_EQ(
        pkdLoadPackagedFiles(view.get(), (kDemo + "/pstchip.dat").c_str(),
                             (kDemo + "/pstxprt.dat").c_str(), (kDemo + "/pstxnet.dat").c_str()),
        1);
    EXPECT_EQ(pkdLastError(view.get())->kind, pkdErrorKind::None);
    EXPECT_NE(first(pkdBeginInstances(view.get()), pkdNextInstance), nullptr);
}

// A part file that is missing, or a directory (which opens like a file on some systems
// and then fails to read): the load tells it as an I/O problem on line 0 of that file,
// instead of throwing or taking it for an empty file.
TEST(PkdViewTest, PartFileThatCannotBeReadIsAnIoErrorOnLineZero) {
    for (const bool directory : {false, true}) {
        SCOPED_TRACE(directory ? "a directory" : "missing");
        TempDirectory dir;
        // A chip file with only its header is enough for the load to get past it. The net file is
        // not written either, so the error must name the part file as the first one that fails.
        dir.write("pstchip.dat", "FORMAT chip 1\n");
        // Writing a file below this name turns pstxprt.dat itself into a directory.
        if (directory) dir.write("pstxprt.dat/inner", "");
        LoadedView view(dir.path());
        EXPECT_EQ(view.loaded(), 0);
        const pkdError* error = pkdLastError(view.get());
        EXPECT_EQ(error->kind, pkdErrorKind::Io);
        EXPECT_EQ(error->file, dir / "pstxprt.dat");
        EXPECT_EQ(error->line, 0);
    }
}

TEST(PkdViewTest, DirectivesAreRecordedInCallOrderWithNullKept) {
    pkdView* view = pkdSetupDesignView();
    // No files are loaded: directives are kept on a bare view. Code 9 is set twice and must give
    // two entries, not one that is overwritten.
    pkdSetDirective(view, 9, "./ppt ");
    pkdSetDirective(view, 32, nullptr);
    pkdSetDirective(view, 9, "again");
    ASSERT_EQ(pkdDirectiveCount(view), 3u);
    int code = 0;
    // Starts as a non-null text, so that the null read back for the second directive must have
    // been written by the call.
    const char* value = "unset";
    ASSERT_TRUE(pkdDirectiveAt(view, 0, &code, &value));
    EXPECT_EQ(code, 9);
    // The trailing blank is part of the value and must not be trimmed.
    EXPECT_STREQ(value, "./ppt ");
    ASSERT_TRUE(pkdDirectiveAt(view, 1, &code, &value));
    EXPECT_EQ(code, 32);
    EXPECT_EQ(value, nullptr);
    ASSERT_TRUE(pkdDirectiveAt(view, 2, &code, &value));
    EXPECT_STREQ(value, "again");
    // Index 3 equals the count, one past the last entry, and must be refused.
    EXPECT_FALSE(pkdDirectiveAt(view, 3, &code, &value));
    pkdDeleteObject(view, 0);
}

TEST(PkdViewTest, ViewLimitRefusesNewViews) {
    pkdView* held = pkdSetupDesignView();
    ASSERT_NE(held, nullptr);
    // The limit is set after a view already exists, and that view counts: with one held and a
    // limit of 1, the next request gets null.
    pkdSetMaxViews(1);
    EXPECT_EQ(pkdSetupDesignView(), nullptr);
    pkdDeleteObject(held, 0);
    pkdView* again = pkdSetupDesignView();
    EXPECT_NE(again, nullptr) << "a released view frees its place";
    pkdDeleteObject(again, 0);
    // The limit is set without naming a view, so left at 1 it would carry over to later tests in
    // the same process.
    pkdSetMaxViews(-1);
}

}  // namespace
