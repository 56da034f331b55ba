/*
 * Turns a stored language index into a translation code and a menu icon word, and installs the
 * translators at start-up. Index 0 follows the system locale through a table of name prefixes,
 * while 1 to 9 pick from two parallel tables. installTranslators reads the setting, resolves its
 * code and installs one translator for each file prefix.
 */
#include "kvtlanguage.h"

#include "nuvpaths.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

namespace {

// Parallel tables indexed by the stored value 1 to 9. Entry 0 is empty because index 0 is resolved
// through the locale rules instead.
const char* const kCodes[10] = {"", "en", "fr", "ja_JP", "zh_CN", "de", "es", "ru", "arabic", "nl"};
const char* const kWords[10] = {"", "English", "French", "Japanese", "Chinese", "German", "Spanish", "Russian", "Arabic", "Dutch"};

struct LocaleRule
{
    const char* prefix;
    const char* code;
    const char* word;
};

// Tried in order against the start of the locale name, so "zh_TW" matches "zh" and gives "zh_CN".
// A locale that matches no rule, English among them, gets no rule and so no translation.
const LocaleRule kLocaleRules[] = {
    {"zh", "zh_CN", "Chinese"}, {"ja", "ja_JP", "Japanese"}, {"fr", "fr", "French"}, {"de", "de", "German"},
    {"es", "es", "Spanish"},    {"ru", "ru", "Russian"},     {"ar", "arabic", "Arabic"}, {"nl", "nl", "Dutch"},
};

const LocaleRule* ruleFor(const QString& localeName)
{
    for (const LocaleRule& r : kLocaleRules)
        if (localeName.startsWith(QLatin1String(r.prefix)))
            return &r;
    return nullptr;
}

} // namespace

namespace KvtLanguage {

QString code(int index, const QString& systemLocaleName)
{
    if (index == 0) {
        const LocaleRule* r = ruleFor(systemLocaleName);
        return r ? QString::fromLatin1(r->code) : QString();
    }
    // Any value outside 0 to 9 gives an empty code, so nothing is translated.
    if (index < 0 || index > 9)
        return QString();
    return QString::fromLatin1(kCodes[index]);
}

QString iconWord(int index, const QString& systemLocaleName)
{
    if (index == 0) {
        // The system entry has icons for the first seven languages only; a
        // Dutch system translates but shows the English icon.
        const LocaleRule* r = ruleFor(systemLocaleName);
        const bool hasIcon = r && qstrcmp(r->prefix, "nl") != 0;
        return QString::fromLatin1(hasIcon ? r->word : "English");
    }
    // Out-of-range indexes give an empty word, while a matched system locale with no icon gives
    // "English".
    return index > 0 && index < 10 ? QString::fromLatin1(kWords[index]) : QString();
}

QStringList prefixes()
{
    return {":/qt_", ":/skorva_", ":/nuvui_", ":/nuvengine_"};
}

QList<QTranslator*> installTranslators()
{
    QSettings settings(getAppdataPath(), QSettings::IniFormat);
    // The value is read as text and converted, so a value that is not a number converts to 0 and
    // follows the system locale.
    const int index = settings.value("language", "0").toString().toInt();
    const QString language = code(index, QLocale::system().name());
    QList<QTranslator*> installed;
    if (language.isEmpty())
        return installed;
    for (const QString& prefix : prefixes()) {
        // Installed even when the file is missing: that component stays English.
        auto* translator = new QTranslator;
        // For code "fr", the first prefix names ":/qt_fr.qm".
        translator->load(prefix + language + ".qm", ".");
        // The translators have no parent, so the returned list is the only handle the caller has
        // for removing or deleting them.
        QCoreApplication::installTranslator(translator);
        installed << translator;
    }
    return installed;
}

} // namespace KvtLanguage
