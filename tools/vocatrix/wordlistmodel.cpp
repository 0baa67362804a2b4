// The lines of one word file for a list view.
#include "wordlistmodel.h"

#include <QBrush>
#include <QColor>
#include <QFont>

namespace tessimo {

WordListModel::WordListModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

void WordListModel::setView(WordFileView view)
{
    // Clearing m_shown inside the reset keeps views from reading old row indices against the new
    // lines before refilter rebuilds them.
    beginResetModel();
    m_view = std::move(view);
    m_shown.clear();
    endResetModel();
    refilter();
}

void WordListModel::setPrefix(const std::string& prefix)
{
    // An unchanged prefix skips the model reset that refilter would cause.
    if (prefix == m_prefix)
        return;
    m_prefix = prefix;
    refilter();
}

void WordListModel::refilter()
{
    beginResetModel();
    m_shown.clear();
    for (std::size_t i = 0; i < m_view.lines.size(); ++i) {
        const WordFileLine& line = m_view.lines[i];
        // A compare of the first prefix-size characters equal to zero is a starts-with test:
        // prefix "AB" keeps "ABRI" but not "CABLE".
        const bool shown = m_prefix.empty() || line.word.compare(0, m_prefix.size(), m_prefix) == 0;
        // Lines without a word match any prefix, so they are kept only when the prefix is empty.
        if (shown && (!line.word.empty() || m_prefix.empty()))
            m_shown.push_back(int(i));
    }
    endResetModel();
}

int WordListModel::rowOfWord(const std::string& word) const
{
    // Linear scan over shown rows, so with duplicate words the first row wins.
    for (std::size_t row = 0; row < m_shown.size(); ++row)
        if (m_view.lines[std::size_t(m_shown[row])].word == word)
            return int(row);
    return -1;
}

QStringList WordListModel::shownOtherLines() const
{
    QStringList texts;
    // Texts come through data(), so they carry the same "ligne N" form the list shows.
    for (std::size_t row = 0; row < m_shown.size(); ++row)
        if (m_view.lines[std::size_t(m_shown[row])].word.empty())
            texts << data(index(int(row)), Qt::DisplayRole).toString();
    return texts;
}

int WordListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list, so a valid parent has no children.
    return parent.isValid() ? 0 : int(m_shown.size());
}

QVariant WordListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_shown.size()))
        return {};
    const WordFileLine& line = m_view.lines[std::size_t(m_shown[std::size_t(index.row())])];
    const bool isWord = !line.word.empty();
    switch (role) {
    case Qt::DisplayRole:
        return isWord ? QString::fromStdString(line.word)
                      : QStringLiteral("ligne %1 : « %2 »")
                            .arg(line.number)
                            .arg(QString::fromLatin1(line.text.data(), qsizetype(line.text.size())));
    case Qt::ToolTipRole:
        return isWord ? QStringLiteral("Ligne %1").arg(line.number)
                      : QStringLiteral("Ligne %1 : ce n'est pas un mot de %2 lettres en capitales,"
                                       " à corriger à la main.").arg(line.number).arg(m_view.length);
    case Qt::ForegroundRole:
        return isWord ? QVariant() : QVariant(QBrush(QColor(170, 0, 0)));
    case Qt::FontRole: {
        QFont font;
        font.setItalic(!isWord);
        return font;
    }
    // Unlike DisplayRole, this gives the bare word, or an empty string for other lines.
    case WordRole:
        return QString::fromStdString(line.word);
    default:
        return {};
    }
}

}  // namespace tessimo
