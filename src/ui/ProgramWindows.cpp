#include "ProgramWindows.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit21.h"
#include "Unit22.h"
#include "Unit23.h"
#include "Unit8.h"
#include "Unit9.h"

namespace orvana {

ProgramWindows::ProgramWindows(const ProgramServices& services)
    : form21_(std::make_unique<TForm21>(services)),
      form22_(std::make_unique<TForm22>(services, form21_->station())),
      form23_(std::make_unique<TForm23>(services)),
      form8_(std::make_unique<TForm8>(services, form21_->station())),
      form9_(std::make_unique<TForm9>(services)),
      form2_(std::make_unique<TForm2>(services, form21_->station())),
      form1_(std::make_unique<TForm1>(services, form21_->station())) {
    form21_->setStationChooser(form1_.get());
    form21_->setSettingsWindow(form8_.get());
    form21_->setRunLogViewer(form23_.get());
    form8_->setLanguageWindow(form9_.get());
    form21_->setEditorOpener([editor = form22_.get()] { editor->Nastav(); });
    // The editor's Novy shows the card; a client the card saves opens in the editor at once.
    form22_->setClientCard(form2_.get());
    form2_->setOpenInEditor([editor = form22_.get()] { editor->Otevrit(); });
}

ProgramWindows::~ProgramWindows() {
    // The main window may still be asked for its chooser while it goes.
    form21_->setStationChooser(nullptr);
    form21_->setSettingsWindow(nullptr);
    form21_->setRunLogViewer(nullptr);
    form21_->setEditorOpener({});
    form2_->setOpenInEditor({});
}

QList<QWidget*> ProgramWindows::all() const {
    return {form21_.get(), form22_.get(), form23_.get(), form8_.get(),
            form9_.get(),  form2_.get(),  form1_.get()};
}

}  // namespace orvana
