// The language every window shows, and the language of the error boxes its guard shows, are one.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QSet>

#include "core/Files.h"
#include "core/SettingsFiles.h"
#include "core/SettingsStore.h"
#include "l10n/FileErrorText.h"
#include "l10n/Messages.h"
#include "support/MainWindowHarness.h"
#include "support/PreparedWindows.h"

namespace orvana {
namespace {

using namespace test;

// The languages in which each text of the catalogue is a message.
QHash<QString, QSet<int>> catalogueLanguages() {
    QHash<QString, QSet<int>> languages;
    const QString unknown = FATisk(-1, kLanguageCzech);
    for (int number = 1; number < 10000; ++number)
        for (int language = 0; language < kLanguageCount; ++language) {
            const QString text = FATisk(number, language);
            if (text != unknown && !text.trimmed().isEmpty()) languages[text].insert(language);
        }
    return languages;
}

// What a window says in words: its title, its captions, its radio items and the names a screen reader
// reads.
QStringList shownTexts(QWidget& window) {
    QStringList texts{window.windowTitle(), window.accessibleName()};
    for (QWidget* w : window.findChildren<QWidget*>()) {
        texts.append(w->accessibleName());
        if (auto* label = qobject_cast<QLabel*>(w)) texts.append(label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w)) texts.append(button->text());
        if (auto* group = qobject_cast<QGroupBox*>(w)) texts.append(group->title());
    }
    texts.removeAll(QString());
    return texts;
}

TEST(OneLanguage, WithoutTheLanguageFileTheCaptionsAndTheErrorBoxesAreCzech) {
    MainWindowHarness h;
    ASSERT_FALSE(SettingsStore::exists(files::kLangv));
    // The run log is a folder: the viewer's guard shows the file error when it opens.
    createFolder(files::dataPath(files::kRunLog));
    h.start();

    const QHash<QString, QSet<int>> languages = catalogueLanguages();
    for (const WindowCase& window : kWindows) {
        int czech = 0;
        for (const QString& text : shownTexts(window.open(*h.windows))) {
            const QSet<int> in = languages.value(text);
            if (in.isEmpty()) continue;  // a text that is the same in every language, or a value
            EXPECT_TRUE(in.contains(kLanguageCzech)) << window.name << ": " << text.toStdString();
            czech += in.contains(kLanguageCzech);
        }
        EXPECT_GT(czech, 0) << window.name << " shows no caption of the catalogue";
    }

    ASSERT_EQ(h.dialogs.errors.size(), 1);
    const QString error = h.dialogs.errors.first();
    EXPECT_TRUE(error.startsWith(files::dataPath(files::kRunLog))) << error.toStdString();
    ASSERT_NE(FATisk(kNotPlainFileReason, kLanguageCzech), FATisk(kNotPlainFileReason, kLanguageEnglish));
    EXPECT_TRUE(error.endsWith(FATisk(kNotPlainFileReason, kLanguageCzech))) << error.toStdString();
}

}  // namespace
}  // namespace orvana
