// A word shown with the game's tile pictures, one tile a letter.
#pragma once

#include <QWidget>
#include <string>

namespace tessimo {

class TileStrip : public QWidget {
    Q_OBJECT

public:
    explicit TileStrip(QWidget* parent = nullptr);

    void setWord(const std::string& tiles);   // letters A to Z; anything else is left out
    const std::string& word() const { return m_word; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string m_word;
};

}  // namespace tessimo
