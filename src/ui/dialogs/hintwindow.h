// The hint window: the best moves for the active player's rack, best first, each with its
// word, the square of its first tile ("H8": row letter A to O from the top, column 1 to 15
// from the left), its direction and its points. "Placer" lays the chosen move on the board;
// the player still presses VALIDER.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "core/rules/movefinder.h"
#include "ui/common/turndialog.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace tessimo {

// "horizontal", "vertical", "une lettre".
QString directionText(MoveDirection direction);

class HintWindow : public TurnDialog {
    Q_OBJECT
public:
    HintWindow(QWidget* parent, const std::vector<FoundMove>& moves);

    // The move chosen with "Placer" (or a double click); none when closed otherwise.
    std::optional<int> chosen() const { return m_chosen; }

    QTreeWidget* moveList() const { return m_list; }
    QLabel* noMoveLabel() const { return m_none; }
    QPushButton* placeButton() const { return m_place; }
    QPushButton* closeButton() const { return m_close; }

private:
    void place();

    QTreeWidget* m_list;
    QLabel* m_none;
    QPushButton* m_place;
    QPushButton* m_close;
    std::optional<int> m_chosen;
};

}  // namespace tessimo
