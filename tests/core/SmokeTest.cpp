/*
 * Writes a cleared schedule table and checks that the file keeps its full fixed size on disk yet
 * reads back with no entries.
 */
#include "core/ScheduleFile.h"
#include "support/Fixtures.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace orvana {

TEST(ScheduleFileSmoke, ClearedTableWrittenIsWholeBlockAndReadsBackEmpty) {
    test::TempDriveRoot root;
    ScheduleTable table;
    table.clear();
    writeScheduleFile(QStringLiteral("C:\\TTimingK0.dat"), table);
    EXPECT_EQ(QFileInfo(root.native(QStringLiteral("C:\\TTimingK0.dat"))).size(), 10560352);
    EXPECT_EQ(test::readTable(QStringLiteral("C:\\TTimingK0.dat")).count(), 0);
}

}  // namespace orvana
