// The bag window `sac`: 102 face-down buttons. A button knows only its number; which tile it
// hides is the game's secret until the button is drawn.
#pragma once

#include <QWidget>
#include <vector>

class QLabel;
class QPushButton;

namespace tessimo {

class WindowTimer;

class Game;

class BagWindow : public QWidget {
    Q_OBJECT
public:
    BagWindow(Game& game, double timeScale, QWidget* parent = nullptr);

    // Shows the buttons whose tiles are still in the bag.
    void refresh();

    QPushButton* button(int index) const { return m_buttons.at(static_cast<std::size_t>(index)); }
    QLabel* blinkingLabel() const { return m_blink; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void layOutButtons();
    void blink();

    Game& m_game;
    std::vector<QPushButton*> m_buttons;
    QLabel* m_blink;
    QLabel* m_hint;
    WindowTimer* m_blinkTimer;
};

}  // namespace tessimo
