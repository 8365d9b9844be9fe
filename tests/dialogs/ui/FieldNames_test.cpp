// What a screen reader says for the fields of the grid size and manual placement windows.

#include "dialogs/ui/GridEditingFixture.h"
#include "support/SpokenName.h"

#include <QComboBox>

namespace qv::test {
namespace {

class FieldNames : public GridEditingTest {};

// The fields have no text of their own: each is named by the label beside it.
TEST_F(FieldNames, EachFieldIsNamedByItsLabel) {
    type("HORSE", "Steed");
    const struct {
        const char* item;
        std::function<std::vector<std::pair<QWidget*, QString>>()> fields;
    } cases[] = {
        {"EditSize",
         [] {
             SetSizeWnd* s = sizeWnd();
             return std::vector<std::pair<QWidget*, QString>>{
                 {s->ColumnsField(), "HORIZONTAL (Min/Max 5 - 25)"}, {s->RowsField(), "VERTICAL       (Min/Max 5 - 20)"}};
         }},
        {"EditManualMode",
         [] {
             ManualWnd* m = manualWnd();
             return std::vector<std::pair<QWidget*, QString>>{{m->ManualEF(), "Enter Word:"},
                                                               {m->DirectionPopup(), "Direction:"}};
         }},
    };
    for (const auto& c : cases) {
        alerts.shown.clear();
        choose(c.item);
        QWidget* window = nullptr;
        for (const auto& [field, name] : c.fields()) {
            ASSERT_NE(field, nullptr) << c.item;
            EXPECT_EQ(spokenLabel(field), name) << c.item;
            window = field->window();
        }
        ASSERT_NE(window, nullptr);
        window->close();
        settle();
    }
}

} // namespace
} // namespace qv::test
