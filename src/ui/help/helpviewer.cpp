// The help viewer. A help file that is missing, unreadable, empty or not RTF gives a short
// French message naming it; a file cut short shows what could be read, with a note under it.
#include "ui/help/helpviewer.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>
#include <QTextEdit>
#include <array>
#include <string>

#include "core/help/richdocument.h"
#include "core/help/rtfreader.h"
#include "ui/common/look.h"
#include "ui/help/richtextrenderer.h"

namespace tessimo {

namespace {

// Far beyond any help page (the biggest delivered one holds 7.3 KB of text, 54 paragraphs and
// about 120 format changes), and small enough for the text box to lay out the worst file under
// them at once: a word or a paragraph can be no longer than the text (bench/ui/helpviewer_bench).
constexpr qint64 MaxFileBytes = 8 << 20;
constexpr RtfLimits ReaderLimits{.maxDepth = 100, .maxTextBytes = 32u << 10, .maxParagraphs = 1000,
                                 .maxParagraphBytes = 4u << 10, .maxRuns = 2000};

const std::array<const char*, 3> HelpFiles = {"0aid1.rtf", "0info.rtf", "0plus.rtf"};

// The window's place and size, in twips. The designed sizes are outer sizes; the title bar
// and borders take about 30 pixels of height and 8 of width.
constexpr int WindowLeft = 2500;
constexpr int WindowTop = 2500;
constexpr int WindowWidth = 10205;
constexpr int WindowHeight = 9000;
constexpr int FrameWidth = 8;
constexpr int FrameHeight = 30;
constexpr int TextLeft = 2;
constexpr int TextTop = 250;
constexpr int TextWidth = 10000;
constexpr int TextHeight = 8300;
constexpr int ButtonWidth = 9900;
constexpr int TextMargin = 12;   // pixels between the box's edge and the text

// A message in the box: one centred paragraph in dark red.
RichParagraph messageParagraph(const QString& text, bool bold)
{
    RichParagraph paragraph;
    paragraph.alignment = RichAlignment::Centre;
    paragraph.spaceBefore = 240;
    RichCharFormat format;
    format.bold = bold;
    format.italic = !bold;
    format.colour = RichColour{150, 0, 0};
    paragraph.runs.push_back(RichRun{format, text.toStdString()});
    return paragraph;
}

QString quoted(const QString& fileName, const char* sentence)
{
    return QString::fromUtf8(sentence).arg(fileName);
}

}  // namespace

HelpViewer::HelpViewer(const QString& folder, int topic, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_close(new QPushButton(QStringLiteral("Fermer"), this)),
      m_text(new QTextEdit(this))
{
    setObjectName(QStringLiteral("frmaide"));
    setWindowTitle(QStringLiteral(" Fonctionnement du jeu de Tessimo."));
    m_close->setObjectName(QStringLiteral("cmd1"));
    m_close->setToolTip(QStringLiteral("Là, tu peut fermer ce message."));
    m_close->setDefault(true);   // Enter closes, as Escape does
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);
    m_text->setObjectName(QStringLiteral("rtxt1"));
    m_text->setReadOnly(true);
    m_text->setUndoRedoEnabled(false);
    m_text->setAcceptRichText(false);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    place();
    loadHelpText(folder, topic);
    m_text->setFocus();   // read with the arrows and Page Down at once
}

QString HelpViewer::fileNameFor(int topic)
{
    if (topic < 1 || topic > static_cast<int>(HelpFiles.size()))
        return {};
    return QString::fromLatin1(HelpFiles[static_cast<std::size_t>(topic - 1)]);
}

void HelpViewer::place()
{
    // The frame is the desktop's. The text fills the window to its bottom: rounded at another
    // factor, the window never ends a pixel short of it.
    const QRect text(twips(TextLeft), twips(TextTop), twips(TextWidth), twips(TextHeight));
    setFixedSize(QSize(twips(WindowWidth) - pixels(FrameWidth), twips(WindowHeight) - pixels(FrameHeight))
                     .expandedTo(QSize(text.right() + 1, text.bottom() + 1)));
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
    move(origin + QPoint(twips(WindowLeft), twips(WindowTop)));
    // The designed place holds at the designed size; zoomed, the window could leave the screen.
    if (zoomFactor() > 1.0)
        keepOnScreen(this);
    m_close->setGeometry(0, 0, twips(ButtonWidth), twips(TextTop));
    m_text->setGeometry(text);
}

void HelpViewer::loadHelpText(const QString& folder, int topic)
{
    const QString name = fileNameFor(topic);
    if (name.isEmpty())
        return;
    const QString path = folder + QLatin1Char('/') + name;
    QFile file(path);
    const QFileInfo info(path);
    RichDocument message;
    auto fail = [&](const char* sentence) {
        m_problem = quoted(name, sentence);
        message.paragraphs.push_back(messageParagraph(m_problem, true));
        present(message);
    };
    if (!info.exists())
        return fail("Le fichier d'aide « %1 » est introuvable.");
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return fail("Le fichier d'aide « %1 » ne peut pas être lu.");
    if (file.size() == 0)
        return fail("Le fichier d'aide « %1 » est vide.");
    if (file.size() > MaxFileBytes)
        return fail("Le fichier d'aide « %1 » est trop volumineux pour être affiché.");
    const QByteArray bytes = file.readAll();
    if (bytes.size() != file.size())
        return fail("Le fichier d'aide « %1 » ne peut pas être lu.");
    RtfResult result = RtfReader(ReaderLimits).read(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (result.problem == RtfProblem::NotRtf)
        return fail("Le fichier d'aide « %1 » n'est pas un document RTF lisible.");
    if (!result.document.hasText())
        return fail(result.problem == RtfProblem::None ? "Le fichier d'aide « %1 » ne contient aucun texte."
                                                       : "Le fichier d'aide « %1 » est abîmé : rien n'a pu être lu.");
    if (result.problem == RtfProblem::Truncated)
        m_problem = quoted(name, "Le fichier d'aide « %1 » est incomplet : la suite manque.");
    else if (result.problem == RtfProblem::TooLarge)
        m_problem = quoted(name, "Le fichier d'aide « %1 » est trop long : la fin n'est pas affichée.");
    if (!m_problem.isEmpty())
        result.document.paragraphs.push_back(messageParagraph(m_problem, false));
    present(result.document);
}

// The document is read from its start, whatever the box did while it was filled.
void HelpViewer::present(const RichDocument& document)
{
    RichTextRenderer::render(document, *m_text->document());
    m_text->document()->setDocumentMargin(pixels(TextMargin));
    m_text->moveCursor(QTextCursor::Start);
}

}  // namespace tessimo
