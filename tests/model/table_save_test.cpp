#include "model/table_save.h"

#include <gtest/gtest.h>

#include <string>

#include "model/prop_flow_model.h"
#include "tests/framework_files/temp_directory.h"

namespace {

using namespace PropertyOwner;

const std::string oldTable = "PROPERTY_NAME!OWNER!DRAFTON!VANTREL!TRANSFER!WINNING_VALUE!TYPE!\n";
const std::string oldExtract = "NET\nEND\n";

// A table of every owner, larger than a writer's buffer, so that both files reach the
// disk in several pieces, with names short and long and numbers of one digit and more
// meeting the buffer's end; a name no line can carry sits among them.
void fill(PropFlowModel& model) {
    model.initReservedNames();
    const std::int32_t owners[] = {Pin, Function, Comp, Net};
    for (int i = 0; i < 60000; ++i) {
        const std::string name =
            (i % 7 == 0 ? "A_PROPERTY_NAME_LONGER_THAN_SIXTEEN_" : "PROPERTY_");
        PropFlowEntry* entry = model.createEntry(name + std::to_string(i), owners[i % 4]);
        entry->transfer = i % 4 != 0;
        if (i % 11 == 0) entry->winningValue = i;
    }
    model.createEntry("BANG!NAME", Pin)->transfer = 1;
}

struct Project {
    TempDirectory dir;
    std::string extract = dir.write("work/zodID.txt", oldExtract);
    std::string table = dir.write("tqxsetup/propflow.txt", oldTable);
};

TEST(TableSaveTest, PutsBothFilesInPlaceAsTheModelsTextsSayIt) {
    Project project;
    PropFlowModel model;
    fill(model);
    TableSave save(model, project.extract, project.table);
    save.make();
    ASSERT_TRUE(save.extractMade());
    ASSERT_TRUE(save.flowMade());
    EXPECT_EQ(TempDirectory::read(project.table), oldTable) << "made is not yet in place";
    ASSERT_TRUE(save.putExtractInPlace());
    ASSERT_TRUE(save.putFlowInPlace());
    EXPECT_EQ(TempDirectory::read(project.extract), model.extractFileText());
    EXPECT_EQ(TempDirectory::read(project.table), model.flowFileText());
    EXPECT_EQ(project.dir.entryCount("work"), 1u);
    EXPECT_EQ(project.dir.entryCount("tqxsetup"), 1u);
}

TEST(TableSaveTest, ATableNotPutInPlaceStaysAsItWas) {
    PropFlowModel model;
    fill(model);
    {
        // Stopping after zodID.txt, as OK does when the user stays.
        Project project;
        {
            TableSave save(model, project.extract, project.table);
            save.make();
            ASSERT_TRUE(save.putExtractInPlace());
        }
        EXPECT_EQ(TempDirectory::read(project.extract), model.extractFileText());
        EXPECT_EQ(TempDirectory::read(project.table), oldTable);
        EXPECT_EQ(project.dir.entryCount("tqxsetup"), 1u) << "the made table is discarded";
    }
    {
        // A table that must not be replaced is never made.
        Project project;
        TableSave save(model, project.extract, "");
        save.make();
        EXPECT_FALSE(save.flowMade());
        EXPECT_FALSE(save.putFlowInPlace());
        ASSERT_TRUE(save.putExtractInPlace());
        EXPECT_EQ(TempDirectory::read(project.table), oldTable);
        EXPECT_EQ(project.dir.entryCount("tqxsetup"), 1u);
    }
}

TEST(TableSaveTest, AFileThatCannotBeWrittenLeavesTheOtherToBePutInPlace) {
    PropFlowModel model;
    fill(model);
    Project project;
    const std::string readOnly = project.dir.write("work/zodID.txt", oldExtract, 0444);
    TableSave save(model, readOnly, project.table);
    save.make();
    EXPECT_FALSE(save.extractMade());
    EXPECT_FALSE(save.putExtractInPlace());
    EXPECT_EQ(TempDirectory::read(readOnly), oldExtract);
    // The user goes on without it.
    ASSERT_TRUE(save.putFlowInPlace());
    EXPECT_EQ(TempDirectory::read(project.table), model.flowFileText());

    TableSave noDirectory(model, project.dir / "zodID.txt", project.dir / "missing/propflow.txt");
    noDirectory.make();
    EXPECT_TRUE(noDirectory.extractMade());
    EXPECT_FALSE(noDirectory.flowMade());
}

}  // namespace
