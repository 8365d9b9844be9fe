/*
 * Checks what the alert helpers put on screen and return, which text names each kind of exception,
 * and how a locale identifier becomes a language code. A ScriptedAlerts object created before the
 * call under test collects the raised alerts in its shown list, and can be given the button to
 * press. The exception texts need no alerts and are compared directly.
 */
#include "support/ScriptedAlerts.h"
#include "text/Errors.h"
#include "text/App.h"
#include "text/Messages.h"

#include <gtest/gtest.h>
#include <regex>
#include <typeinfo>

using namespace qv;
using qv::test::ScriptedAlerts;

TEST(AlertHelpers, NoticesShowOneOkButtonUnlessOkCancelGetsAThirdText) {
    // One recorder serves all four calls, so the index in shown is the order of the calls.
    ScriptedAlerts a;
    MessageOk("File Error", "Bad", "");
    MessageOk("File Error", "Bad", "ignored third text");
    MessageOkCancel("Puzzle Error", "x", "");
    // Only this non-empty third text brings in the Cancel button; its caption is still "Cancel",
    // not "yes". The same call with an empty text is a plain notice, which is why the loop below
    // covers index 2.
    MessageOkCancel("Puzzle Error", "x", "yes");
    ASSERT_EQ(a.shown.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(a.shown[i].actionCaption, "OK");
        EXPECT_FALSE(a.shown[i].cancelVisible) << i;
        EXPECT_FALSE(a.shown[i].alternateVisible) << i;
    }
    EXPECT_EQ(a.shown[0].message, "File Error");
    EXPECT_EQ(a.shown[0].explanation, "Bad");
    EXPECT_TRUE(a.shown[3].cancelVisible);
    EXPECT_EQ(a.shown[3].cancelCaption, "Cancel");
}

TEST(AlertHelpers, MessageSelectReturnCodes) {
    // The result is 1 for the action button, 2 for cancel, 3 for the alternate and 0 for no
    // answer. Cancel counts only when cancelSwitch is non-empty: the last case presses it with an
    // empty switch and gets 0, not 2.
    struct Case {
        QString cancelSwitch;
        AlertButton pressed;
        int expected;
    } cases[] = {
        {"", AlertButton::Action, 1},   {"x", AlertButton::Cancel, 2},  {"x", AlertButton::Alternate, 3},
        {"", AlertButton::Alternate, 3}, {"x", AlertButton::None, 0},    {"", AlertButton::Cancel, 0},
    };
    for (const Case& c : cases) {
        // A new recorder for each case, so that the count of one below covers this call alone.
        ScriptedAlerts a;
        a.answer(c.pressed);
        EXPECT_EQ(MessageSelect("Q", "E", c.cancelSwitch, "Proportional", "Cancel", "Stretch"), c.expected);
        ASSERT_EQ(a.shown.size(), 1u);
        const AlertSpec& s = a.shown[0];
        EXPECT_EQ(s.actionCaption, "Proportional");
        EXPECT_EQ(s.cancelVisible, !c.cancelSwitch.isEmpty());
        EXPECT_TRUE(s.alternateVisible);
        EXPECT_EQ(s.alternateCaption, "Stretch");
    }
}

// A question whose alternate answer is Cancel backs out through it, so Escape gives that
// answer; one whose two answers both go on (the picture question) has no answer for Escape.
TEST(AlertHelpers, AnAlternateCancelIsTheAnswerThatBacksOut) {
    const struct {
        QString action;
        QString alternate;
        bool backsOut;
    } cases[] = {
        {App::kContinue(), App::kCancel(), true},
        {App::kApply(), App::kCancel(), true},
        {App::kGraphicMsg3(), App::kGraphicMsg4(), false},
        {"Continue", "", false},
    };
    for (const auto& c : cases) {
        ScriptedAlerts a;
        // No button is scripted and the result is dropped, since only the recorded alert matters
        // here.
        MessageSelect("Q", "E", "", c.action, "", c.alternate);
        ASSERT_EQ(a.shown.size(), 1u);
        EXPECT_EQ(a.shown[0].alternateBacksOut, c.backsOut) << c.alternate.toStdString();
    }
}

TEST(AlertHelpers, MessageSelectShowsAnEmptyAlternateButton) {
    ScriptedAlerts a;
    a.answer(AlertButton::Alternate);
    // An empty alternate caption does not hide its button, unlike an empty cancel switch, and
    // pressing it still returns 3.
    EXPECT_EQ(MessageSelect("Continue?", "", "", "Continue", "", ""), 3);
    EXPECT_TRUE(a.shown[0].alternateVisible);
    EXPECT_TRUE(a.shown[0].alternateCaption.isEmpty());
    EXPECT_TRUE(a.shown[0].explanation.isEmpty());
}

namespace {
// Wraps an exception without throwing it. E must be constructible from a C string, so bad_cast,
// bad_alloc, regex_error and the plain int are wrapped directly in the table.
template <class E>
std::exception_ptr make(const char* what) {
    return std::make_exception_ptr(E(what));
}
} // namespace

TEST(ErrorReport, TypeTextsByKindOfFailure) {
    // Kinds that derive from a more general one must be recognised first: std::regex_error is a
    // std::runtime_error, yet has to give "RegEx Exception" and not "Runtime Exception". The int
    // 42 is no std::exception at all and stands for the fallback text.
    struct Case {
        std::exception_ptr failure;
        const char* type;
    } cases[] = {
        {std::make_exception_ptr(std::bad_cast()), "Illegal Cast Exception"},
        {make<KeyNotFoundError>("k"), "Key Not Found Exception"},
        {make<NilObjectError>("n"), "Nil Object Exception"},
        {make<std::out_of_range>("i"), "Out Of Bounds Exception"},
        {std::make_exception_ptr(std::bad_alloc()), "Out Of Memory Exception"},
        {make<RegexPatternError>("p"), "RegEx Search Pattern Exception"},
        {std::make_exception_ptr(std::regex_error(std::regex_constants::error_paren)), "RegEx Exception"},
        {make<TypeMismatchError>("t"), "Type Mismatch Exception"},
        {make<UnsupportedFormatError>("u"), "Unsupported Format Exception"},
        {make<std::runtime_error>("r"), "Runtime Exception"},
        {std::make_exception_ptr(42), "Unknown Exception"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorTypeText(c.failure), c.type);
}

TEST(FindLocaleTest, LanguageCodesAndAlerts) {
    const char* avail = "Current Languages and Dictionaries Avaliable are";
    // An accepted identifier is cut to its language, so "de_DE@calendar=gregorian" gives "de". One
    // that raises an alert comes back whole: "pt_PT" gives "pt" silently, while "pt_BR" stays
    // "pt_BR" and lists the available languages. A bare "en" is also refused, with the identifier
    // itself as the explanation.
    struct Case {
        const char* id;
        const char* result;
        const char* alert; // nullptr: no alert
        const char* explanation;
    } cases[] = {
        {"en_AU", "en", nullptr, nullptr},
        {"fr_FR", "fr", nullptr, nullptr},
        {"pt_PT", "pt", nullptr, nullptr},
        {"de_DE@calendar=gregorian", "de", nullptr, nullptr},
        {"zh_CN", "zh_CN", avail, "English, French, Italian, Spanish and German"},
        {"zh-Hans_CN", "zh-Hans_CN", avail, "English, French, Italian, Spanish and German"},
        {"zh_TW", "zh_TW", avail, "English, French, Italian, Spanish and German"},
        {"zh_HK", "zh_HK", avail, "English, French, Italian, Spanish and German"},
        {"pt_BR", "pt_BR", avail, "English, French, Italian, Spanish and German"},
        {"en", "en", "Unknown Language", "en"},
        {"es-419", "es-419", "I don't know what country you are in??", "Please select a different language."},
    };
    for (const Case& c : cases) {
        ScriptedAlerts a;
        EXPECT_EQ(FindLocale(QString::fromLatin1(c.id)), c.result) << c.id;
        if (!c.alert) {
            EXPECT_TRUE(a.shown.empty()) << c.id;
        } else {
            // The entry is read just below, so an absent alert has to end the test here.
            ASSERT_EQ(a.shown.size(), 1u) << c.id;
            EXPECT_EQ(a.shown[0].message, c.alert);
            EXPECT_EQ(a.shown[0].explanation, c.explanation);
        }
    }
}

TEST(FindLocaleTest, BareMachineLocaleRaisesNoAlert) {
    // Tests run under LC_ALL=C.UTF-8, which reads as en_US.
    ScriptedAlerts a;
    // The result depends on the machine's locale, so the test asks only for some code and no
    // alert.
    const QString code = FindLocale();
    EXPECT_FALSE(code.isEmpty());
    EXPECT_TRUE(a.shown.empty());
}
