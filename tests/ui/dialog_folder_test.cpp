// Which folder the open and save dialogs start in.

#include "ui/toolkit/dialog_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <filesystem>

#include "tests/support/named_rows.h"
#include "tests/support/temporary_folder.h"

namespace tallywick::ui {
namespace {

// Folders by name: "documents", "last" and "home" exist, "gone" does not,
// and an empty name stands for no folder at all.
struct StartCase {
    const char* name;
    const char* remembered;
    const char* documents;
    const char* starts;
};

class StartFolderTest : public testing::TestWithParam<StartCase> {
protected:
    StartFolderTest() {
        for (const char* existing : {"documents", "last", "home"}) {
            std::filesystem::create_directory(folder.Path() / existing);
        }
    }

    QString Named(const char* name) const {
        if (*name == '\0') {
            return {};
        }
        return QDir::fromNativeSeparators(
            QString::fromStdU16String((folder.Path() / name).u16string()));
    }

    TemporaryFolder folder;
};

using testing_rows::PrintTo;

TEST_P(StartFolderTest, IsTheLastFolderUsedWhileItExistsElseDocuments) {
    const StartCase& row = GetParam();
    EXPECT_EQ(StartFolder(Named(row.remembered), Named(row.documents), Named("home")).toStdString(),
              Named(row.starts).toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    DialogFolder, StartFolderTest,
    testing::Values(StartCase{"FirstTimeDocuments", "", "documents", "documents"},
                    StartCase{"ThenTheLastFolderUsed", "last", "documents", "last"},
                    StartCase{"ARemovedLastFolderGivesDocuments", "gone", "documents", "documents"},
                    StartCase{"WithoutDocumentsTheHomeFolder", "", "gone", "home"}),
    testing_rows::RowName<StartCase>);

}  // namespace
}  // namespace tallywick::ui
