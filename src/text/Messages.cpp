/*
 * Shows the program's notices and questions, puts a caught failure into words, and reduces a
 * locale identifier to a language code. The Message functions fill an AlertSpec and pass it to
 * showAlert, and MessageSelect turns the button pressed into a number. The two error functions
 * rethrow the exception they are given to find its type, one giving the name of the kind and the
 * other the failure's own text. FindLocale tells the user through MessageOk when it cannot settle
 * on a language.
 */
#include "text/Messages.h"

#include "text/FixedText.h"

#include "platform/Alerts.h"
#include "text/App.h"
#include "text/Errors.h"

#include <QLocale>
#include <new>
#include <regex>
#include <typeinfo>

namespace qv {

namespace {
AlertSpec notice(const QString& message, const QString& explanation) {
    AlertSpec spec;
    spec.message = message;
    spec.explanation = explanation;
    spec.actionCaption = App::kManualOK();
    return spec;
}
} // namespace

void MessageOk(const QString& message, const QString& explanation, const QString& third) {
    AlertSpec spec = notice(message, explanation);
    if (!third.isEmpty()) {
        spec.cancelVisible = false;
        spec.cancelCaption = App::kCancel();
    }
    alerts().showAlert(spec);
}

void MessageOkCancel(const QString& message, const QString& explanation, const QString& third) {
    AlertSpec spec = notice(message, explanation);
    // The third text is only a switch: its wording is not shown, and the button reads
    // App::kCancel() whatever it says.
    if (!third.isEmpty()) {
        spec.cancelVisible = true;
        spec.cancelCaption = App::kCancel();
    }
    alerts().showAlert(spec);
}

int MessageSelect(const QString& message, const QString& explanation, const QString& cancelSwitch,
                  const QString& actionCaption, const QString& cancelCaption, const QString& alternateCaption) {
    AlertSpec spec;
    spec.message = message;
    spec.explanation = explanation;
    spec.actionCaption = actionCaption;
    if (!cancelSwitch.isEmpty()) {
        spec.cancelVisible = true;
        spec.cancelCaption = cancelCaption;
    }
    spec.alternateVisible = true;
    spec.alternateCaption = alternateCaption;
    // The questions that ask whether to go on put their Cancel in the alternate place; it is
    // the answer Escape gives. The picture question's two answers both go on, so it has none.
    spec.alternateBacksOut = !alternateCaption.isEmpty() && alternateCaption == App::kCancel();
    switch (alerts().showAlert(spec)) {
    case AlertButton::Action:
        return 1;
    case AlertButton::Cancel:
        // A Cancel answer counts as 2 only when that button was on show; otherwise it gives 0, so
        // the caller never gets a choice it did not offer.
        return spec.cancelVisible ? 2 : 0;
    case AlertButton::Alternate:
        return 3;
    case AlertButton::None:
        break;
    }
    return 0;
}

// `failure` must hold an exception, as rethrowing a null pointer is undefined. The first handler
// that matches wins, so std::exception has to stay below the named types: placed first, it would
// take std::bad_alloc and std::out_of_range too and call both a Runtime Exception.
QString errorTypeText(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::bad_cast&) {
        return fixedText("Illegal Cast Exception");
    } catch (const KeyNotFoundError&) {
        return fixedText("Key Not Found Exception");
    } catch (const NilObjectError&) {
        return fixedText("Nil Object Exception");
    } catch (const std::out_of_range&) {
        return fixedText("Out Of Bounds Exception");
    } catch (const std::bad_alloc&) {
        return fixedText("Out Of Memory Exception");
    } catch (const RegexPatternError&) {
        return fixedText("RegEx Search Pattern Exception");
    } catch (const std::regex_error&) {
        return fixedText("RegEx Exception");
    } catch (const TypeMismatchError&) {
        return fixedText("Type Mismatch Exception");
    } catch (const UnsupportedFormatError&) {
        return fixedText("Unsupported Format Exception");
    } catch (const std::exception&) {
        return fixedText("Runtime Exception");
    } catch (...) {
        return fixedText("Unknown Exception");
    }
}

QString errorMessage(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::bad_alloc&) {
        return QString(); // the library's text says nothing the type does not
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QString();
    }
}

QString FindLocale(const QString& localeIdentifier) {
    QString id = localeIdentifier;
    // A modifier is dropped first: de_DE@euro becomes de_DE.
    const qsizetype at = id.indexOf(u'@');
    if (at >= 0)
        id = id.left(at);
    // This comes before the cut at the underscore, which would turn zh_CN into zh and pt_BR into
    // pt without an alert.
    if (id.startsWith(QLatin1String("zh")) || id.startsWith(QLatin1String("pt_BR"))) {
        // zh_CN, zh-Hans, zh_TW, zh-Hant and any other Chinese, and Brazilian Portuguese
        MessageOk(App::kLanguagesAvailable(),
                  App::kLanguagesAvailableList(), QString());
        return id;
    }
    // Whatever stands before the underscore is the answer, with no alert: fr_CA gives fr.
    const qsizetype us = id.indexOf(u'_');
    if (us >= 0)
        return id.left(us);
    // With no underscore left, a two-letter identifier such as fr is named in the alert, and one
    // of another length, such as en-US, gets the country alert. Both are returned unchanged.
    if (id.size() == 2) {
        MessageOk(App::kUnknownLanguage(), id, QString());
        return id;
    }
    MessageOk(App::kUnknownCountry(), App::kPleaseSelectADifferent(),
              QString());
    return id;
}

QString FindLocale() {
    QString name = QLocale::system().name();
    // Left as it is, "C" has no underscore and would end in the country alert; en_US comes out as
    // en.
    if (name == QLatin1String("C") || name == QLatin1String("POSIX") || name.isEmpty())
        name = QStringLiteral("en_US");
    return FindLocale(name);
}

} // namespace qv
