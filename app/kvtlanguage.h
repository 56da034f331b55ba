#pragma once
#include <QString>
#include <QStringList>

class QTranslator;

// The language table shared by start-up and the Language menu.
namespace KvtLanguage {

// Translation code for a stored "language" value; index 0 follows the
// system locale's name. Empty means no translation.
QString code(int index, const QString& systemLocaleName);
// Icon word of ":/res/language/%1.ico" for menu entry index.
QString iconWord(int index, const QString& systemLocaleName);
// The translation file prefixes, in load order.
QStringList prefixes();
// Reads "language", installs the four translators for its code and returns
// them (none when there is no code).
QList<QTranslator*> installTranslators();

} // namespace KvtLanguage
