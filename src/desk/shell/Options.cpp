#include "desk/shell/Options.h"

#include "platform/SpecialFolders.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace desk {

namespace {

struct TextOption {
    QString name;
    QString Options::*value;
};

const TextOption TEXT_OPTIONS[] = {
    {QStringLiteral("db"), &Options::databaseUrl}, {QStringLiteral("config-dir"), &Options::configDir},
    {QStringLiteral("user"), &Options::userCode},  {QStringLiteral("scenario"), &Options::scenarioFile},
    {QStringLiteral("out"), &Options::outDir},     {QStringLiteral("reset-password"), &Options::forgottenCode},
    {QStringLiteral("copy-to"), &Options::copyTo}, {QStringLiteral("restore"), &Options::restoreFrom},
};
const QString DEMO = QStringLiteral("demo");
const QString HELP = QStringLiteral("help");

/// Without the values, among which is the password of the server.
QString names(QStringList arguments) {
    for (QString& argument : arguments)
        argument = argument.section(u'=', 0, 0);
    return arguments.filter(QRegularExpression(QStringLiteral("^--"))).join(u' ');
}

QString valueOf(const TextOption& option, const QCommandLineParser& parser) {
    const QString name = QStringLiteral("--") + option.name;
    const QStringList values = parser.values(option.name);
    if (values.isEmpty()) return {};
    if (values.size() > 1) throw OptionError(QStringLiteral("L'opzione %1 è indicata due volte.").arg(name));
    // The next option is no value, though the parser would take it.
    if (values.first().isEmpty() || values.first().startsWith(QStringLiteral("--")))
        throw OptionError(QStringLiteral("L'opzione %1 richiede un valore.").arg(name));
    return values.first();
}

} // namespace

Options Options::parse(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOption(QCommandLineOption(DEMO));
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), HELP}));
    for (const TextOption& option : TEXT_OPTIONS)
        parser.addOption({option.name, QString(), QStringLiteral("valore")});
    const bool understood = parser.parse(QStringList(QString()) + arguments);
    Options options;
    options.help = parser.isSet(HELP);
    if (options.help) return options;
    const QStringList strange = parser.unknownOptionNames() + parser.positionalArguments();
    if (!strange.isEmpty()) throw OptionError(QStringLiteral("Argomento non riconosciuto: ") + strange.first());
    if (!understood) throw OptionError(QStringLiteral("Manca un valore, o ce n'è uno di troppo: ") + names(arguments));
    options.demo = parser.isSet(DEMO);
    for (const TextOption& option : TEXT_OPTIONS)
        options.*(option.value) = valueOf(option, parser);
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
