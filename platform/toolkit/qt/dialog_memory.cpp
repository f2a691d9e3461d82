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

}  // namespace

DialogMemory::DialogMemory(unsigned templateId)
    : group_(QStringLiteral("dialog%1").arg(templateId)) {}

QSize DialogMemory::size() const {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, kOrganization, kSettingsName);
    return settings.value(group_ + QStringLiteral("/size")).toSize();
}

std::vector<int> DialogMemory::columnWidths() const {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, kOrganization, kSettingsName);
    std::vector<int> widths;
    const QStringList saved = settings.value(group_ + QStringLiteral("/columnWidths"))
                                  .toString()
                                  .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& text : saved) {
        bool ok = false;
        const int width = text.toInt(&ok);
        if (!ok || width < kMinimumWidth || width > kMaximumWidth) return {};
        widths.push_back(width);
    }
    return widths;
}

void DialogMemory::save(QSize size, const std::vector<int>& columnWidths) const {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, kOrganization, kSettingsName);
    QStringList widths;
    for (const int width : columnWidths) widths.append(QString::number(width));
    settings.setValue(group_ + QStringLiteral("/size"), size);
    settings.setValue(group_ + QStringLiteral("/columnWidths"), widths.join(QLatin1Char(' ')));
}
