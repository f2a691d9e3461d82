#include "platform/toolkit/qt/dialog_memory.h"

#include <QSettings>
#include <QStringList>

namespace {

// The user's settings file: <XDG config folder>/propflow-setup/dialogs.ini.
constexpr const char* kOrganization = "propflow-setup";
constexpr const char* kSettingsName = "dialogs";

// Widths outside this range come from a damaged file, not from a user's drag.
constexpr int kMinimumWidth = 4;
constexpr int kMaximumWidth = 4000;

QString groupOf(unsigned templateId) { return QStringLiteral("dialog%1").arg(templateId); }

// The widths of a saved list; none when any of them is not a width a user could give.
std::vector<int> widthsOf(const QString& saved) {
    std::vector<int> widths;
    for (const QString& text : saved.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int width = text.toInt(&ok);
        if (!ok || width < kMinimumWidth || width > kMaximumWidth) return {};
        widths.push_back(width);
    }
    return widths;
}

}  // namespace

DialogMemory::DialogMemory(unsigned templateId) {
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, kOrganization,
                             kSettingsName);
    const QString group = groupOf(templateId);
    size_ = settings.value(group + QStringLiteral("/size")).toSize();
    columnWidths_ = widthsOf(settings.value(group + QStringLiteral("/columnWidths")).toString());
}

void DialogMemory::save(unsigned templateId, QSize size, const std::vector<int>& columnWidths) {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, kOrganization, kSettingsName);
    QStringList widths;
    for (const int width : columnWidths) widths.append(QString::number(width));
    const QString group = groupOf(templateId);
    settings.setValue(group + QStringLiteral("/size"), size);
    settings.setValue(group + QStringLiteral("/columnWidths"), widths.join(QLatin1Char(' ')));
}
