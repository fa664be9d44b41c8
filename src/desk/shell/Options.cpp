#include "desk/shell/Options.h"

#include "platform/SpecialFolders.h"

#include <QDir>
#include <QFileInfo>

namespace desk {

namespace {

struct TextOption {
    const char* name;
    QString Options::*value;
};

constexpr TextOption TEXT_OPTIONS[] = {
    {"--db", &Options::databaseUrl}, {"--config-dir", &Options::configDir},
    {"--user", &Options::userCode},  {"--scenario", &Options::scenarioFile},
    {"--out", &Options::outDir},     {"--reset-password", &Options::forgottenCode},
    {"--copy-to", &Options::copyTo}, {"--restore", &Options::restoreFrom},
};

const TextOption* findOption(const QString& name) {
    for (const TextOption& option : TEXT_OPTIONS)
        if (name == QLatin1String(option.name)) return &option;
    return nullptr;
}

/// The value of an option, after "=" or as the next argument.
QString takeValue(const QString& name, const QString& argument, const QStringList& arguments, qsizetype& position) {
    const qsizetype sign = argument.indexOf(QLatin1Char('='));
    QString value;
    if (sign > 0)
        value = argument.mid(sign + 1);
    else if (position + 1 < arguments.size() && !arguments.at(position + 1).startsWith(QLatin1String("--")))
        value = arguments.at(++position);
    if (value.isEmpty()) throw OptionError(QStringLiteral("L'opzione %1 richiede un valore.").arg(name));
    return value;
}

} // namespace

Options Options::parse(const QStringList& arguments) {
    Options options;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            options.help = true;
            return options;
        }
        if (argument == QLatin1String("--demo")) {
            options.demo = true;
            continue;
        }
        const QString name = argument.section(QLatin1Char('='), 0, 0);
        const TextOption* option = findOption(name);
        if (!option) throw OptionError(QStringLiteral("Argomento non riconosciuto: %1").arg(argument));
        QString& value = options.*(option->value);
        if (!value.isEmpty()) throw OptionError(QStringLiteral("L'opzione %1 è indicata due volte.").arg(name));
        value = takeValue(name, argument, arguments, i);
    }
    if (options.scenarioFile.isEmpty() && !options.outDir.isEmpty())
        throw OptionError(QStringLiteral("L'opzione --out ha senso solo con --scenario."));
    if (!options.copyTo.isEmpty() && (options.demo || !options.scenarioFile.isEmpty()))
        throw OptionError(QStringLiteral("L'opzione --copy-to non va con --demo n\u00e9 con --scenario."));
    if (!options.restoreFrom.isEmpty() &&
        (options.demo || !options.scenarioFile.isEmpty() || !options.copyTo.isEmpty()))
        throw OptionError(
            QStringLiteral("L'opzione --restore non va con --copy-to, n\u00e9 con --demo, n\u00e9 con --scenario."));
    return options;
}

void Options::useConfigFolder() const {
    if (configDir.isEmpty()) return;
    const QString path = QFileInfo(configDir).absoluteFilePath();
    if (!QDir().mkpath(path))
        throw OptionError(QStringLiteral("La cartella %1 non si pu\u00f2 creare.").arg(QDir::toNativeSeparators(path)));
    platform::setApplicationDataFolder(path);
}

QString Options::helpText() {
    return QStringLiteral(
        "Uso: tessara [opzioni]\n"
        "\n"
        "  --db URL           archivio da aprire: sqlite:PERCORSO oppure\n"
        "                     postgresql://utente:password@server:porta/archivio\n"
        "                     (senza questa opzione, il file nella cartella dati dell'utente)\n"
        "  --config-dir DIR   cartella dei dati applicativi, sotto cui il modulo tiene i propri\n"
        "  --user CODICE      codice dell'utente che accede (altrimenti lo si sceglie)\n"
        "  --reset-password CODICE\n"
        "                     toglie la password dimenticata di un utente, che poi accede con un clic\n"
        "  --demo             riempie un archivio vuoto con uno studio di esempio\n"
        "  --copy-to URL      copia tutto l'archivio in un altro, vuoto, e termina: per passare\n"
        "                     dal file al server, o dal server a un file\n"
        "  --restore FILE     mette una copia di sicurezza al posto dell'archivio, anche danneggiato, e\n"
        "                     termina; l'archivio di prima resta, con la data nel nome\n"
        "  --scenario FILE    esegue i comandi del file nelle finestre e termina\n"
        "  --out DIR          cartella dei risultati dello scenario\n"
        "  --help             mostra questo testo\n");
}

} // namespace desk
