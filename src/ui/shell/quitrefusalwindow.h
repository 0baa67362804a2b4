// frmAnnulQuit: why the main window's close box does not close the game, and how to quit.
#pragma once

#include <QDialog>
#include <QStringList>

namespace tessimo {

class QuitRefusalWindow : public QDialog {
    Q_OBJECT
public:
    explicit QuitRefusalWindow(QWidget* parent = nullptr);

    static QString caption();
    static QStringList messageLines();

public Q_SLOTS:
    // Only "Fermer ce message." closes the window: no Escape, no close box.
    void reject() override {}

protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace tessimo
