#include "dialogs/ui/SaveChanges.h"

#include "host/Pictures.h"
#include "platform/ui/SingleWindow.h"
#include "platform/ui/WindowText.h"
#include "text/App.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace qv {

SaveChanges::SaveChanges() {
    setWindowTitle(App::kFileSave1());
    setWindowFlags(Qt::Sheet | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(448, 116);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Canvas1"));
    picture->setGeometry(20, 21, 75, 75);
    picture->setPixmap(QPixmap::fromImage(namedPicture(QStringLiteral("save60"))));
    picture->setScaledContents(true);
    picture->setFocusPolicy(Qt::NoFocus);

    question_ = new QLabel(App::kSaveChanges(), this);
    question_->setObjectName(QStringLiteral("StaticText1"));
    question_->setGeometry(107, 20, 321, 40);
    question_->setWordWrap(true);
    question_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont f(QStringLiteral("Arial"));
    setPixelSize(f, 12);
    f.setBold(true);
    question_->setFont(f);

    QFont buttonFont = font();
    setPixelSize(buttonFont, 12);
    auto makeButton = [&](const QString& caption, const char* name, int x, int w) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(x, 72, w, 24);
        b->setFont(buttonFont);
        b->setAutoDefault(false);
        return b;
    };
    dontSave_ = makeButton(App::kDoNotSave(), "DontSave", 94, 120);
    cancel_ = makeButton(App::kCancel(), "Cancel", 226, 95);
    save_ = makeButton(App::kSave(), "Save", 333, 95);
    // Return takes the answer that loses nothing and writes nothing: Cancel. Save and Don't
    // Save are chosen on purpose, with their Alt letters or the space bar.
    cancel_->setDefault(true);

    connect(save_, &QPushButton::clicked, this, [this] { answer(SaveAnswer::Save, false); });
    connect(dontSave_, &QPushButton::clicked, this, [this] { answer(SaveAnswer::DontSave, true); });
    connect(cancel_, &QPushButton::clicked, this, [this] { answer(SaveAnswer::Cancel, false); });
}

SaveChanges* SaveChanges::instance() { return SingleWindow<SaveChanges>::existing(); }

SaveChanges* SaveChanges::obtain() {
    return SingleWindow<SaveChanges>::obtain([] { return new SaveChanges(); });
}

bool SaveChanges::exists() { return SingleWindow<SaveChanges>::exists(); }

namespace {

// Nothing closes when a file is opened or imported in the puzzle's place, so the question
// says what does happen.
QString questionFor(SaveMoment moment) {
    switch (moment) {
    case SaveMoment::BeforeReplacing:
        return App::kSaveChangesBeforeNew();
    case SaveMoment::BeforeOpening:
        return App::kSaveChangesBeforeOpening();
    case SaveMoment::BeforeImporting:
        return App::kSaveChangesBeforeImporting();
    case SaveMoment::AtQuit:
        break;
    }
    return App::kSaveChanges();
}

} // namespace

SaveAnswer SaveChanges::ask(QWidget* parent, SaveMoment moment) {
    // A prompt stands on the window it asks for, even one moved there from another window.
    SaveChanges* w = SingleWindow<SaveChanges>::obtainOn(
        parent,
        [](QWidget* on) {
            auto* prompt = new SaveChanges();
            if (on)
                prompt->setParent(on, prompt->windowFlags());
            return prompt;
        },
        true);
    w->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    w->question_->setText(questionFor(moment));
    w->answered_ = false;
    w->answer_ = SaveAnswer::Cancel; // a prompt closed without a button cancels
    // The answer of this asking, which outlives a prompt removed while it was shown: a prompt
    // gone without an answer cancels, whatever an earlier one was answered.
    SaveAnswer given = SaveAnswer::Cancel;
    w->answerTo_ = &given;
    QPointer<SaveChanges> alive(w);
    // The focus starts on the safe answer too, so the space bar does not discard the changes.
    w->cancel_->setFocus();
    w->exec();
    if (alive)
        alive->answerTo_ = nullptr;
    return given;
}

void SaveChanges::closePrompt() {
    if (SaveChanges* w = SingleWindow<SaveChanges>::existing())
        w->dispose();
}

void SaveChanges::dispose() {
    answered_ = true;
    hide();
    // Not deleted on close: a modal exec() would delete a closing dialog itself, and the
    // hidden prompt after "Don't Save" must outlive its modal loop.
    deleteLater();
    SingleWindow<SaveChanges>::forget(this);
}

void SaveChanges::answer(SaveAnswer given, bool hideOnly) {
    answer_ = given;
    if (answerTo_)
        *answerTo_ = given;
    answered_ = true;
    if (hideOnly)
        hide(); // ends the modal loop but keeps the instance until the caller closes it
    else
        dispose();
}

void SaveChanges::keyPressEvent(QKeyEvent* e) {
    // Return and Escape press Cancel; nothing else leaves the prompt.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape) {
        cancel_->click();
    } else {
        QWidget::keyPressEvent(e);
    }
}

void SaveChanges::closeEvent(QCloseEvent* e) {
    // The prompt has no close box: the window system may only close it once answered, or
    // through the caller's closing step after "Don't Save".
    if (!answered_ && isVisible()) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

} // namespace qv
