// The client results record that another program of the suite writes and the editor reads.

#include <gtest/gtest.h>

#include <QFile>
#include <QtEndian>
#include <cstring>

#include "core/ClientResults.h"
#include "core/FileError.h"
#include "core/Files.h"
#include "core/SettingsFiles.h"
#include "core/SettingsStore.h"
#include "support/Fixtures.h"

namespace orvana {
namespace {

constexpr qsizetype kRecordBytes = 908'120;
const QString kResults = QStringLiteral("C:\\ZivUrIzo9\\ClientDatFull\\NovakJana1980.dat");

class ClientResultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        createFolder(files::kPrivateFolder);
        createFolder(files::kClientResultsFolder);
    }
    test::TempDriveRoot root;
};

void putDouble(QByteArray& bytes, qsizetype offset, double value) {
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    qToLittleEndian<quint64>(bits, bytes.data() + offset);
}

TEST_F(ClientResultsTest, TheFileOfAClientIsNamedAfterItsResultsName) {
    EXPECT_EQ(clientResultsPath(QStringLiteral("NovakJana1980")), kResults);
}

TEST_F(ClientResultsTest, TheTotalIsTheDoubleAtByte1160) {
    // The record as the other program lays it out, filled byte by byte: the neighbours of the total
    // (VHL[1,1,72,2] before it, VHL[1,1,73,2] after it) and the dates at the end hold other values.
    QByteArray file(kRecordBytes, '\0');
    file[0] = 3;                                  // AKTt[1,1]
    putDouble(file, 8, 11.0);                     // VHL[1,1,1,1]
    putDouble(file, 1152, 12.0);                  // VHL[1,1,72,2]
    putDouble(file, 1160, 87.25);                 // VHL[1,1,73,1]
    putDouble(file, 1168, 13.0);                  // VHL[1,1,73,2]
    putDouble(file, 907'560, 45058.5);            // Vdatum[1]
    putDouble(file, kRecordBytes - 8, 45100.25);  // Vdatum[70]
    writeWholeFile(kResults, file);

    const auto results = readClientResults(kResults);
    EXPECT_EQ(clientTotal(*results), 87.25);
    EXPECT_EQ(results->AKTt[0][0], 3);
    EXPECT_EQ(results->VHL[0][0][0][0], 11.0);
    EXPECT_EQ(results->VHL[0][0][71][1], 12.0);
    EXPECT_EQ(results->VHL[0][0][72][1], 13.0);
    EXPECT_EQ(results->Vdatum[0], 45058.5);
    EXPECT_EQ(results->Vdatum[69], 45100.25);
}

TEST_F(ClientResultsTest, TheTestWriterPutsTheTotalWhereTheReaderFindsIt) {
    for (const double total : {0.0, 59.6, 100.5, 101.0, -3.0}) {
        SCOPED_TRACE(total);
        test::writeClientResults(kResults, total);
        EXPECT_EQ(readWholeFile(kResults).size(), kRecordBytes);
        EXPECT_EQ(clientTotal(*readClientResults(kResults)), total);
    }
}

TEST_F(ClientResultsTest, AFileShorterThanOneRecordFailsNamingIt) {
    for (const long long size : {0LL, 1168LL, static_cast<long long>(kRecordBytes) - 1}) {
        SCOPED_TRACE(size);
        test::writeClientResults(kResults, 80.0, size);
        try {
            readClientResults(kResults);
            FAIL() << "a short results file was read";
        } catch (const FileError& e) {
            EXPECT_EQ(e.path(), kResults);
        }
        EXPECT_EQ(readWholeFile(kResults).size(), size);  // the file itself is left alone
    }
}

TEST_F(ClientResultsTest, AMissingFileFailsNamingIt) {
    try {
        readClientResults(kResults);
        FAIL();
    } catch (const FileError& e) {
        EXPECT_EQ(e.path(), kResults);
    }
}

}  // namespace
}  // namespace orvana
