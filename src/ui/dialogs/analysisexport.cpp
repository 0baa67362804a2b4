// The analysis as a text file, a PDF and printed pages.
#include "ui/dialogs/analysisexport.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <array>

#include "core/game/analysissheet.h"
#include "ui/common/boardpainting.h"

namespace tessimo {

namespace {

constexpr int PdfResolution = 300;   // dots per inch: the board's pictures stay sharp on paper

// Converts the analysis model's UTF-8 strings to QString.
QString utf8(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// The message names only the file, not its folder, followed by Qt's reason.
QString cannotWrite(const QString& path, const QString& reason)
{
    return QStringLiteral("Impossible d'écrire le fichier « %1 » : %2")
        .arg(QFileInfo(path).fileName(), reason);
}

// The sheet's columns: heading and share of the page's width.
struct SheetColumn {
    // Column heading, in UTF-8.
    const char* heading;
    // Fraction of the page's width. The nine shares add up to 1.0, so the columns fill the page
    // exactly.
    double share;
    // Pointer to the SheetRow member whose text this column shows.
    std::string SheetRow::*cell;
    // True for right-aligned numeric columns.
    bool right;
};

// Same columns and order as the analysis window's table, so paper and screen read alike.
const std::array<SheetColumn, 9> Columns{{
    {"Tour", 0.04, &SheetRow::number, true},
    {"Joueur", 0.15, &SheetRow::player, false},
    {"Tirage", 0.08, &SheetRow::rack, false},
    {"Coup joué", 0.21, &SheetRow::played, false},
    {"Points", 0.055, &SheetRow::playedPoints, true},
    {"Meilleur coup", 0.21, &SheetRow::best, false},
    {"Points", 0.055, &SheetRow::bestPoints, true},
    {"Perdus", 0.06, &SheetRow::missed, true},
    {"Rang", 0.14, &SheetRow::rank, false},
}};

// Draws one analysis on a paged device: a first page with the board and totals, then landscape
// pages of the sheet. A single painter spans the whole document and is ended by paint().
class PagePainter {
public:
    // The painter begins on the device at once. m_area is the page as the device reports its width
    // and height, starting at (0, 0).
    PagePainter(QPagedPaintDevice& device)
        : m_device(device), m_painter(&device),
          m_area(QPointF(0, 0), QSizeF(device.width(), device.height()))
    {
    }

    int pages() const { return m_pages; }
    // False when the painter could not begin on the device; paint() must then not be called.
    bool active() const { return m_painter.isActive(); }

    void paint(const GameAnalysis& analysis)
    {
        paintFirstPage(analysis);
        paintSheet(analysis);
        // Ending the painter finishes the document on the device.
        m_painter.end();
    }

private:
    // Converts millimetres to device units through the vertical logical DPI: 5 mm at 300 dpi gives
    // about 59 units.
    double mm(double millimetres) const { return millimetres * m_device.logicalDpiY() / 25.4; }

    QFont font(double pointSize, bool bold) const
    {
        // The font is asked for by family; Qt substitutes another if that one is absent.
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPointSizeF(pointSize);
        font.setBold(bold);
        return font;
    }

    // Writes a line of text at m_y and moves below it.
    void line(const QString& text, double pointSize, bool bold, double gapAfter = 1.5)
    {
        m_painter.setFont(font(pointSize, bold));
        const QFontMetricsF metrics(m_painter.font(), &m_device);
        // The box is three lines tall, so a long text wraps over at most three lines. m_y then
        // moves by the height the text actually used.
        const QRectF box(m_area.left(), m_y, m_area.width(), metrics.height() * 3);
        QRectF used;
        m_painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text, &used);
        m_y += used.height() + mm(gapAfter);
    }

    void paintFirstPage(const GameAnalysis& analysis)
    {
        // Resets the page count and the pen's height. This page keeps the orientation the device
        // already has.
        m_pages = 1;
        m_y = m_area.top();
        line(QStringLiteral("Analyse de la partie"), 18, true, 2);
        QString players = utf8(playerLabel(analysis, 0));
        // The second name appears only in a two-player game.
        if (analysis.playerCount == 2)
            players += QStringLiteral(" contre ") + utf8(playerLabel(analysis, 1));
        line(players + QStringLiteral(" — %1 tours").arg(analysis.turns.size()), 11, false, 4);
        paintBoard(analysis);
        line(QStringLiteral("Totaux"), 13, true);
        for (int player = 0; player < analysis.playerCount; ++player)
            line(utf8(totalsText(analysis, player)), 10, false);
    }

    // The final board with its row letters and column numbers.
    void paintBoard(const GameAnalysis& analysis)
    {
        // The board's side is limited by the width and by 62 % of the height, leaving room below
        // for the totals. An area 2000 wide and 3000 high gives min(2000, 1860) = 1860.
        const double side = std::min(m_area.width(), m_area.height() * 0.62);
        const double margin = mm(5);
        // The margin strip at the top and left holds the labels, and the squares share the rest of
        // the side equally.
        const double square = (side - margin) / BoardSize;
        // The board is centred across the page; origin is the top-left of the first square, inside
        // the margin.
        const QPointF origin(m_area.left() + (m_area.width() - side) / 2 + margin, m_y + margin);
        // The green background covers the label strips as well as the squares.
        m_painter.fillRect(QRectF(origin - QPointF(margin, margin), QSizeF(side, side)), BoardGreen);
        m_painter.setFont(font(7, true));
        m_painter.setPen(QColor(255, 255, 192));
        for (int n = 0; n < BoardSize; ++n) {
            // Row letters go in the left strip and column numbers in the top strip, one per row
            // and column.
            m_painter.drawText(QRectF(origin.x() - margin, origin.y() + n * square, margin, square),
                               Qt::AlignCenter, QString(QChar(u'A' + n)));
            m_painter.drawText(QRectF(origin.x() + n * square, origin.y() - margin, square, margin),
                               Qt::AlignCenter, QString::number(n + 1));
        }
        for (int square_ = 0; square_ < SquareCount; ++square_) {
            // Rounded out to whole device pixels, because paintBoardSquare takes an integer
            // rectangle.
            const QRect area = QRectF(origin.x() + columnOf(square_) * square, origin.y() + rowOf(square_) * square,
                                      square, square).toAlignedRect();
            const BoardCell& cell = analysis.finalBoard[std::size_t(square_)];
            // A free cell is passed as '.', whatever letter it holds.
            paintBoardSquare(m_painter, area, square_, cell.isFree ? '.' : cell.letter);
            // The joker mark is drawn only on occupied cells.
            if (cell.isJoker && !cell.isFree)
                paintJokerMark(m_painter, area);
        }
        // The totals start 6 mm below the board.
        m_y += side + mm(6);
    }

    // Landscape pages: every column of the sheet keeps its text whole.
    bool newSheetPage()
    {
        // The orientation is set before newPage so that the new page comes out landscape.
        m_device.setPageOrientation(QPageLayout::Landscape);
        // If a new page fails, the sheet stops; the pages drawn so far stay.
        if (!m_device.newPage())
            return false;
        ++m_pages;
        // The area is read again because landscape swaps the page's width and height.
        m_area = QRectF(QPointF(0, 0), QSizeF(m_device.width(), m_device.height()));
        m_y = m_area.top();
        return true;
    }

    void paintSheet(const GameAnalysis& analysis)
    {
        if (!newSheetPage())
            return;
        line(QStringLiteral("Feuille des coups"), 14, true, 2);
        // A null row paints the headings at the top of the sheet.
        paintRow(nullptr);
        for (const AnalysedTurn& turn : analysis.turns) {
            // A row that would cross the bottom of the page starts a new page, and the headings
            // are repeated there.
            if (m_y + rowHeight() > m_area.bottom()) {
                if (!newSheetPage())
                    return;
                paintRow(nullptr);
            }
            const SheetRow row = sheetRow(analysis, turn);
            paintRow(&row);
        }
    }

    // Row height is 1.5 times the line height of the 8-point font. The same value is used for the
    // page-break check and for painting, so the two always agree.
    double rowHeight() const { return QFontMetricsF(font(8, false), &m_device).height() * 1.5; }

    // The headings when row is null.
    void paintRow(const SheetRow* row)
    {
        // Headings are bold and rows are regular.
        m_painter.setFont(font(8, row == nullptr));
        m_painter.setPen(Qt::black);
        const double height = rowHeight();
        if (!row)
            m_painter.fillRect(QRectF(m_area.left(), m_y, m_area.width(), height), QColor(255, 255, 192));
        double x = m_area.left();
        for (const SheetColumn& column : Columns) {
            const double width = column.share * m_area.width();
            // Each cell is inset 0.8 mm on both sides inside its column's share.
            const QRectF cell(x + mm(0.8), m_y, width - mm(1.6), height);
            const QString text = row ? utf8(row->*column.cell) : QString::fromUtf8(column.heading);
            // Text too long for its cell is cut with an ellipsis. Every row therefore stays one
            // line high and never runs into the next column.
            const QString shown = m_painter.fontMetrics().elidedText(text, Qt::ElideRight, int(cell.width()));
            m_painter.drawText(cell, Qt::AlignVCenter | (column.right ? Qt::AlignRight : Qt::AlignLeft), shown);
            x += width;
        }
        // A thin grey rule, 0.15 mm wide, is drawn under every row and under the headings.
        m_painter.setPen(QPen(QColor(160, 160, 160), mm(0.15)));
        m_painter.drawLine(QPointF(m_area.left(), m_y + height), QPointF(m_area.right(), m_y + height));
        m_y += height;
    }

    QPagedPaintDevice& m_device;
    QPainter m_painter;
    QRectF m_area;
    double m_y = 0;
    int m_pages = 0;
};

}  // namespace

// Returns 0 when the painter cannot begin on the device. Otherwise it returns every page drawn,
// the first page included.
int paintAnalysis(QPagedPaintDevice& device, const GameAnalysis& analysis)
{
    PagePainter pages(device);
    if (!pages.active())
        return 0;
    pages.paint(analysis);
    return pages.pages();
}

bool writeAnalysisText(const GameAnalysis& analysis, const QString& path, QString& error)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so any failure
    // leaves an existing file as it was.
    QSaveFile file(path);
    const std::string text = analysisText(analysis);
    // A short write counts as a failure, just like a failed open or commit.
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), qint64(text.size())) != qint64(text.size())
        || !file.commit()) {
        error = cannotWrite(path, file.errorString());
        return false;
    }
    return true;
}

bool writeAnalysisPdf(const GameAnalysis& analysis, const QString& path, QString& error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = cannotWrite(path, file.errorString());
        return false;
    }
    int pages = 0;
    {
        QPdfWriter writer(&file);
        writer.setResolution(PdfResolution);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // Margins of 15 mm on every side; the painter's area is what remains of the A4 page.
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        writer.setTitle(QStringLiteral("Analyse de la partie"));
        writer.setCreator(QStringLiteral("Tessimo"));
        // The page count is kept to tell a drawn document from one whose painter never began.
        pages = paintAnalysis(writer, analysis);
    }
    // With zero pages nothing is committed, and the uncommitted file is discarded when it is
    // destroyed.
    if (pages == 0 || !file.commit()) {
        error = cannotWrite(path, pages == 0 ? QStringLiteral("le document PDF n'a pas pu être dessiné.")
                                             : file.errorString());
        return false;
    }
    return true;
}

}  // namespace tessimo
