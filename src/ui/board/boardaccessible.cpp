// The board as a table for screen readers.
#include "ui/board/boardaccessible.h"

#include <QAccessibleTableInterface>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

#include "core/game/game.h"
#include "ui/board/boardwindow.h"
#include "ui/common/spokennames.h"

namespace tessimo {

namespace {

// One square. Cells are not widgets: the board makes them on demand and owns them.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // The board is held through a QPointer, so a cell outlives its board safely and then reports
    // itself invalid.
    CellAccessible(BoardWindow* board, int square) : m_board(board), m_square(square) {}

    bool isValid() const override { return !m_board.isNull(); }
    // A cell has no QObject of its own.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_board ? m_board->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_board); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !m_board)
            return QString();
        // The spoken name comes from the square's coordinate and the tag shown, which is '.' while
        // no game runs.
        return squareDescription(m_square, m_board->squareTagShown(m_square));
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!m_board)
            return QRect();
        // squareRect is in board coordinates; screen readers want screen coordinates, so the
        // corner is mapped and the size kept.
        const QRect local = m_board->squareRect(m_square);
        return QRect(m_board->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = false;
        // Never focusable; reported as focused only while the keyboard cursor is shown on this
        // very square.
        state.focused = m_board && m_board->cursorShown() && m_board->cursorSquare() == m_square;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Only the table-cell interface is offered; every other kind gets null.
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                       : nullptr;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return columnOf(m_square); }
    int rowIndex() const override { return rowOf(m_square); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QPointer<BoardWindow> m_board;
    int m_square;
};

class BoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit BoardAccessible(BoardWindow* board)
        : QAccessibleWidget(board, QAccessible::Table, QStringLiteral("Grille"))
    {
    }
    // The cells were registered with QAccessible, which keeps them until they are deleted by id,
    // so the board's interface deletes each one it made.
    ~BoardAccessible() override
    {
        for (QAccessible::Id id : std::as_const(m_cells))
            QAccessible::deleteAccessibleInterface(id);
    }

    BoardWindow* board() const { return static_cast<BoardWindow*>(widget()); }

    int childCount() const override { return SquareCount; }
    // Cells are made only when first asked for and cached by index, so the same square always
    // gives back the same registered interface; the cache is mutable because child() is const.
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= SquareCount)
            return nullptr;
        if (const auto found = m_cells.constFind(index); found != m_cells.constEnd())
            return QAccessible::accessibleInterface(*found);
        auto* cell = new CellAccessible(board(), index);
        m_cells.insert(index, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        auto* any = const_cast<QAccessibleInterface*>(child);
        if (const auto* cell = any ? any->tableCellInterface() : nullptr)
            return cell->rowIndex() * BoardSize + cell->columnIndex();
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Screen coordinates are mapped into the board; a point off the squares has no child.
        const std::optional<int> square = board()->squareAt(board()->mapFromGlobal(QPoint(x, y)));
        return square ? child(*square) : nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? QStringLiteral("Grille") : QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        // Out-of-range rows or columns give null instead of a cell.
        if (row < 0 || row >= BoardSize || column < 0 || column >= BoardSize)
            return nullptr;
        return child(row * BoardSize + column);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    // Columns are numbered from 1 and rows lettered from A: row 0 is "A", column 0 is "1".
    QString columnDescription(int column) const override { return QString::number(column + 1); }
    QString rowDescription(int row) const override { return QString(QChar(u'A' + row)); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return BoardSize; }
    int rowCount() const override { return BoardSize; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    mutable QHash<int, QAccessible::Id> m_cells;
};

// Only non-null widgets of these two class names get an interface; for anything else the factory
// returns null.
QAccessibleInterface* boardFactory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("tessimo::BoardWindow"))
        return new BoardAccessible(static_cast<BoardWindow*>(object));
    // A rack slot is a picture of a tile, named by the rack (see spokennames.h).
    if (className == QLatin1String("tessimo::RackSlot"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}

}  // namespace

void installBoardAccessibility()
{
    // The static's initialiser runs only once, so the factory is installed a single time however
    // many boards are built.
    static const bool installed = [] {
        QAccessible::installFactory(boardFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace tessimo
