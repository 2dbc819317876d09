/*
 * Turns the program's arguments into a CommandLineResult: an action, the StartOptions for a normal
 * start, and the text and exit status for a printout or a failure. parseCommandLine runs
 * QCommandLineParser over the Names options and settles help, version, list and yearbook import
 * first. It then reads the counter choices, title, mode, screen, picture and page in that order,
 * returning the first refusal as a failure. parserError rewrites the parser's English errors in
 * Portuguese, and choiceOrder rereads the raw arguments because the parser keeps each option's
 * values apart.
 */
#include "plumbing/commandline.h"

#include "core/numbermask.h"
#include "core/rates.h"
#include "core/typedmonthlyfigure.h"

#include <QCommandLineParser>
#include <QRegularExpression>

namespace {

// Used as the prefix of every error message, in the help text, and as the program name when no
// arguments are given.
const QString kProgram = QStringLiteral("quorvel-counter");

// Option names: the long ones are fixed, event scripts and the guide rely on them.
struct Names
{
    // An option built with a value name, the third argument, takes a value; one built without it
    // is a flag.
    QCommandLineOption monthly{QStringList{QStringLiteral("m"), QStringLiteral("mensal")},
                               QString(), QStringLiteral("N")};
    QCommandLineOption entry{QStringList{QStringLiteral("e"), QStringLiteral("entrada")}, QString(),
                             QStringLiteral("NOME")};
    QCommandLineOption mode{QStringList{QStringLiteral("modo")}, QString(),
                            QStringLiteral("dia|mes|ano")};
    QCommandLineOption title{QStringList{QStringLiteral("t"), QStringLiteral("titulo")}, QString(),
                             QStringLiteral("TEXTO")};
    QCommandLineOption presentation{
        QStringList{QStringLiteral("a"), QStringLiteral("apresentacao")}};
    QCommandLineOption screen{QStringList{QStringLiteral("tela")}, QString(), QStringLiteral("N")};
    QCommandLineOption noSound{QStringList{QStringLiteral("s"), QStringLiteral("sem-som")}};
    QCommandLineOption reducedMotion{
        QStringList{QStringLiteral("r"), QStringLiteral("movimento-reduzido")}};
    QCommandLineOption noHistory{QStringList{QStringLiteral("sem-historico")}};
    QCommandLineOption picture{QStringList{QStringLiteral("imagem")}, QString(),
                               QStringLiteral("ARQUIVO.png")};
    QCommandLineOption pictureSize{QStringList{QStringLiteral("tamanho")}, QString(),
                                   QStringLiteral("LARGURAxALTURA")};
    QCommandLineOption page{QStringList{QStringLiteral("pagina")}, QString(),
                            QStringLiteral("ARQUIVO.html")};
    QCommandLineOption list{QStringList{QStringLiteral("listar")}};
    QCommandLineOption importYearbook{QStringList{QStringLiteral("importar")}, QString(),
                                      QStringLiteral("ARQUIVO")};
    QCommandLineOption applyYearbook{QStringList{QStringLiteral("aplicar")}};
    QCommandLineOption help{QStringList{QStringLiteral("h"), QStringLiteral("help")}};
    QCommandLineOption version{QStringList{QStringLiteral("v"), QStringLiteral("version")}};

    // Every option the parser knows; one left out here is reported as unknown.
    QList<QCommandLineOption> all() const
    {
        return {monthly, entry,          mode,          title,   presentation, screen,
                noSound, reducedMotion,  noHistory,     picture, pictureSize,  page,
                list,    importYearbook, applyYearbook, help,    version};
    }
    // The options that take a value, by any of their names.
    bool takesValue(const QString &name) const
    {
        // This list must name exactly the options built with a value name above. An option missing
        // from it makes choiceOrder treat that option's value as a new option, and makes
        // parserError give the wrong message.
        for (const QCommandLineOption &option :
             {monthly, entry, mode, title, screen, picture, pictureSize, page, importYearbook}) {
            if (option.names().contains(name))
                return true;
        }
        return false;
    }
};

QString dashed(const QString &name)
{
    // A one-letter name is short: "m" becomes "-m" and "mensal" becomes "--mensal".
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

CommandLineResult failure(const QString &message)
{
    // The usage hint is appended to every failure, so callers pass only the first sentence.
    CommandLineResult result;
    result.action = CommandLineResult::Action::Fail;
    result.exitStatus = kCommandLineErrorStatus;
    result.text = kProgram + QStringLiteral(": ") + message + QStringLiteral("\nUse \"") +
                  kProgram + QStringLiteral(" --help\" para ver as opções.\n");
    return result;
}

// The parser's own errors are in English; the option they concern is quoted in them.
QString parserError(const QCommandLineParser &parser, const Names &names)
{
    // Unknown options are reported first and by name, without reading the English error text.
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return QStringLiteral("Opção desconhecida: ") + dashed(unknown.front());
    // Takes the first text between single quotes in the parser's error as the option as typed.
    // With no quoted text, the raw English message is passed on.
    static const QRegularExpression quoted(QStringLiteral("'([^']*)'"));
    const QRegularExpressionMatch match = quoted.match(parser.errorText());
    if (!match.hasMatch())
        return QStringLiteral("Opção inválida: ") + parser.errorText();
    const QString written = match.captured(1); // as typed, "--mensal" or "-m"
    QString name = written;
    // Leading dashes are removed so the name can be matched against the option names.
    while (name.startsWith(u'-'))
        name.remove(0, 1);
    // A valued option named in the error must have lacked its value; any other must be a flag that
    // was given one.
    if (names.takesValue(name))
        return QStringLiteral("Falta o valor da opção ") + written;
    return QStringLiteral("A opção ") + written + QStringLiteral(" não aceita valor");
}

// The order --mensal and --entrada were given in, read from the arguments themselves (the
// parser keeps each option's values apart): true for an entry, false for a figure. The value
// after an option that takes one is skipped, so that "--titulo -m" is no figure.
QList<bool> choiceOrder(const QStringList &arguments, const Names &names)
{
    QList<bool> order;
    // Index 0 is the program name and is skipped.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // After "--" everything is positional, as the parser treats it.
        if (argument == u"--")
            break;
        // Plain words and a lone "-" are values or positionals, not options.
        if (!argument.startsWith(u'-') || argument.size() < 2)
            continue;
        const bool isLong = argument.startsWith(QLatin1String("--"));
        QString name = argument.mid(isLong ? 2 : 1);
        // The value is joined when it is written as "--mensal=30" or "-m30", and then no following
        // argument is consumed.
        const bool valueJoined = isLong ? name.contains(u'=') : name.size() > 1;
        name = isLong ? name.section(u'=', 0, 0) : name.left(1);
        if (names.entry.names().contains(name))
            order.append(true);
        else if (names.monthly.names().contains(name))
            order.append(false);
        // Skipping the separate value keeps "--titulo -m -e Bahia" from counting "-m" as a figure,
        // so the order read is only [true].
        if (names.takesValue(name) && !valueJoined)
            ++i;
    }
    return order;
}

// A figure typed on the command line; empty when it is sound, otherwise why not.
QString readMonthly(const QString &text, std::optional<int> &monthly)
{
    // The typed figure is checked first; monthly is set only when there is no refusal, so callers
    // may dereference it after an empty return.
    const TypedMonthlyFigure typed = readTypedMonthlyFigure(text);
    if (!typed.refusal.isEmpty())
        return typed.refusal;
    monthly = wholeMonthlyFigure(text);
    return QString();
}

// Every --mensal and --entrada, in the order given; one alone also fills `monthly` or
// `entry`. Empty when they are sound, otherwise why not.
QString readChoices(const QStringList &arguments, const QCommandLineParser &parser,
                    const Names &names, StartOptions &options)
{
    const QStringList entries = parser.values(names.entry);
    const QStringList figures = parser.values(names.monthly);
    // The total is checked before any value is read, so too many choices fail even when some are
    // also malformed.
    if (entries.size() + figures.size() > kMaxComparedCounters)
        return QStringLiteral("Uma comparação tem no máximo %1 contadores (foram dados %2)")
            .arg(kMaxComparedCounters)
            .arg(entries.size() + figures.size());
    QList<bool> order = choiceOrder(arguments, names);
    // When the rereading disagrees with the parser's counts, for example with an unusual spelling,
    // the order falls back to all entries, then all figures. This keeps the indices below inside
    // both lists.
    if (order.count(true) != entries.size() || order.count(false) != figures.size()) {
        // Written some way the reading above does not follow: the entries, then the figures.
        order = QList<bool>(entries.size(), true) + QList<bool>(figures.size(), false);
    }
    qsizetype nextEntry = 0;
    qsizetype nextFigure = 0;
    for (const bool isEntry : order) {
        if (isEntry) {
            // Entries and figures are consumed from their own lists in the order recorded, so
            // their positions are preserved.
            const QString &name = entries.at(nextEntry++);
            if (name.isEmpty())
                return QStringLiteral("Falta o nome da entrada em --entrada");
            options.choices.append(CounterChoice::entry(name));
        } else {
            std::optional<int> monthly;
            if (const QString refusal = readMonthly(figures.at(nextFigure++), monthly);
                !refusal.isEmpty())
                return refusal;
            options.choices.append(CounterChoice::typed(*monthly));
        }
    }
    // A single choice also fills options.entry or options.monthly; with two or more, both stay
    // unset and only choices is filled.
    if (options.choices.size() == 1) {
        const CounterChoice &only = options.choices.front();
        if (only.isEntry())
            options.entry = only.entryName;
        else
            options.monthly = only.monthly;
    }
    return QString();
}

// --imagem and --tamanho; empty when they are sound (or not given).
QString readPictureOptions(const QCommandLineParser &parser, const Names &names,
                           StartOptions &options)
{
    // The size is validated before checking that --imagem is given, so a malformed size is
    // reported first.
    if (parser.isSet(names.pictureSize)) {
        const std::optional<QSize> size = parsePictureSize(parser.value(names.pictureSize));
        // One arg() for all three: a "%2" typed in the value stays as typed.
        if (!size)
            return QStringLiteral("Tamanho inválido: \"%1\" (use LARGURAxALTURA, cada lado de "
                                  "%2 a %3, por exemplo 1920x1080)")
                .arg(parser.value(names.pictureSize), QString::number(kMinPictureSide),
                     QString::number(kMaxPictureSide));
        options.pictureSize = *size;
        if (!parser.isSet(names.picture))
            return QStringLiteral("A opção --tamanho só vale com --imagem");
    }
    if (!parser.isSet(names.picture))
        return QString();
    options.pictureFile = parser.value(names.picture);
    // An empty value such as "--imagem=" is refused here rather than failing later when writing.
    if (options.pictureFile->isEmpty())
        return QStringLiteral("Falta o nome do arquivo em --imagem");
    if (!pictureFormatFor(*options.pictureFile))
        return QStringLiteral("A imagem de --imagem precisa terminar em .png, .jpg ou .jpeg: "
                              "\"%1\"")
            .arg(*options.pictureFile);
    // A picture needs something to count, either an entry or a monthly figure.
    if (!options.startsCount())
        return QStringLiteral("A opção --imagem precisa de uma escolha: --entrada NOME ou "
                              "--mensal N");
    return QString();
}

// --pagina; empty when it is sound (or not given).
QString readPageOption(const QCommandLineParser &parser, const Names &names, StartOptions &options)
{
    if (!parser.isSet(names.page))
        return QString();
    options.pageFile = parser.value(names.page);
    if (options.pageFile->isEmpty())
        return QStringLiteral("Falta o nome do arquivo em --pagina");
    // This relies on readPictureOptions having run first and set pictureFile.
    if (options.pictureFile)
        return QStringLiteral("As opções --pagina e --imagem não valem juntas");
    if (!options.startsCount())
        return QStringLiteral("A opção --pagina precisa de uma escolha: --entrada NOME ou "
                              "--mensal N");
    return QString();
}

// --importar and --aplicar: a run of their own, which takes no other option.
CommandLineResult readImportOptions(const QCommandLineParser &parser, const Names &names)
{
    // Reached when either option is given, so --aplicar alone fails here.
    if (!parser.isSet(names.importYearbook))
        return failure(QStringLiteral("A opção --aplicar só vale com --importar ARQUIVO"));
    if (parser.values(names.importYearbook).size() > 1)
        return failure(QStringLiteral("A opção --importar foi dada mais de uma vez"));
    // optionNames lists the names as typed, so any other option, long or short, is refused by the
    // name the user wrote.
    for (const QString &name : parser.optionNames()) {
        if (!names.importYearbook.names().contains(name) &&
            !names.applyYearbook.names().contains(name))
            return failure(QStringLiteral("A opção --importar não vale com ") + dashed(name));
    }
    if (!parser.positionalArguments().isEmpty())
        return failure(QStringLiteral("Argumento inesperado: ") +
                       parser.positionalArguments().front());
    CommandLineResult result;
    result.action = CommandLineResult::Action::ImportYearbook;
    result.options.yearbookFile = parser.value(names.importYearbook);
    result.options.applyYearbook = parser.isSet(names.applyYearbook);
    result.options.anyGiven = true;
    // The result is built before the empty-name check, but a failure replaces it entirely.
    if (result.options.yearbookFile->isEmpty())
        return failure(QStringLiteral("Falta o nome do arquivo em --importar"));
    return result;
}

} // namespace

QString modeOptionText(AccumulationMode mode)
{
    // Dia has no case body and shares the fallback, so any other value is also written as "dia".
    switch (mode) {
    case AccumulationMode::Mes:
        return QStringLiteral("mes");
    case AccumulationMode::Ano:
        return QStringLiteral("ano");
    case AccumulationMode::Dia:
        break;
    }
    return QStringLiteral("dia");
}

std::optional<AccumulationMode> modeFromOptionText(const QString &text)
{
    // Matching is exact and case-sensitive, so "Mes" or "mês" give nothing and parseCommandLine
    // refuses them.
    for (const AccumulationMode mode :
         {AccumulationMode::Dia, AccumulationMode::Mes, AccumulationMode::Ano}) {
        if (text == modeOptionText(mode))
            return mode;
    }
    return std::nullopt;
}

QString commandLineHelp()
{
    // Each chained arg() fills the lowest remaining placeholder wherever it appears, so %1 takes
    // the program name in every example line and %2 to %7 take the limits in order.
    return QStringLiteral(
               "Uso: %1 [opções]\n"
               "\n"
               "Contador de violência para o ensino: a partir de um número mensal de\n"
               "ocorrências de um crime, mostra quantas aconteceram, estatisticamente, hoje,\n"
               "neste mês ou neste ano. Os números não são um registro oficial.\n"
               "\n"
               "Opções:\n"
               "  -m, --mensal N          conta a partir de N ocorrências por mês (número\n"
               "                          inteiro de 0 a %2) e começa a contagem\n"
               "  -e, --entrada NOME      conta a partir da entrada NOME de\n"
               "                          QuorvelParametros.txt ou Quorvelhomicidios.txt e\n"
               "                          começa a contagem; ativa o padrão horário de mesmo\n"
               "                          nome, se houver. Vale o nome exato; sem ele, a única\n"
               "                          entrada de mesmo nome sem contar maiúsculas e\n"
               "                          acentos (\"bahia\", \"Sao Paulo\")\n"
               "      --modo dia|mes|ano  acumula as ocorrências do dia (o normal), do mês ou\n"
               "                          do ano\n"
               "  -t, --titulo TEXTO      nomeia o que é contado na apresentação no lugar do\n"
               "                          nome da entrada ou do número digitado\n"
               "  -a, --apresentacao      abre a apresentação em tela cheia\n"
               "      --tela N            a apresentação abre na tela N (1 é a primeira); sem\n"
               "                          esta opção, numa tela que não é a da janela\n"
               "                          principal, se houver mais de uma (o projetor);\n"
               "                          uma tela que não existe termina com o código 2\n"
               "  -s, --sem-som           sem sons\n"
               "  -r, --movimento-reduzido\n"
               "                          sem animações nem piscadas: as rodas mudam sem\n"
               "                          girar\n"
               "      --sem-historico     sem os números dos anos anteriores (a linha e o\n"
               "                          gráfico) na apresentação, na imagem e na página\n"
               "      --imagem ARQUIVO.png\n"
               "                          salva a imagem da contagem deste instante (a\n"
               "                          apresentação, com data e fonte) em ARQUIVO.png e\n"
               "                          termina, sem abrir janela nem tocar som; exige\n"
               "                          --entrada ou --mensal (várias: a comparação);\n"
               "                          .jpg ou .jpeg grava em JPEG, outro final é erro\n"
               "      --tamanho LARGURAxALTURA\n"
               "                          o tamanho da imagem em pixels, cada lado de %3 a\n"
               "                          %4 (o normal é %5x%6)\n"
               "      --pagina ARQUIVO.html\n"
               "                          salva em ARQUIVO.html uma página que conta sozinha\n"
               "                          em qualquer navegador, no fuso horário deste\n"
               "                          computador, e termina, sem abrir janela; exige\n"
               "                          --entrada ou --mensal (várias: a comparação)\n"
               "      --listar            mostra todas as entradas, uma por linha, com os\n"
               "                          campos separados por tabulação: nome, número\n"
               "                          mensal, indicador, local, ano e fonte; e termina\n"
               "                          (com o código 1 se um arquivo de números não pôde\n"
               "                          ser lido por inteiro)\n"
               "      --importar ARQUIVO  lê os números do Anuário Brasileiro de Segurança\n"
               "                          Pública na planilha ARQUIVO (.xlsx, ou uma tabela\n"
               "                          salva como .csv) e mostra, uma entrada por linha,\n"
               "                          o que mudaria nos arquivos de dados; não altera\n"
               "                          nada. Termina com o código 2 se o arquivo não é\n"
               "                          uma planilha ou não tem nenhuma das tabelas\n"
               "      --aplicar           com --importar, atualiza os arquivos de dados\n"
               "                          (cada um de uma vez, guardando como eram, para\n"
               "                          \"Desfazer a última atualização\"); as linhas\n"
               "                          editadas à mão ficam como estão. Termina com o\n"
               "                          código 1, sem alterar arquivo, se um deles não\n"
               "                          pode ser gravado\n"
               "  -h, --help              mostra esta ajuda e termina\n"
               "  -v, --version           mostra a versão e termina\n"
               "\n"
               "Com qualquer opção o programa abre sem a tela de abertura. Com --mensal ou\n"
               "--entrada a contagem começa de imediato, como se o botão de iniciar fosse\n"
               "pressionado.\n"
               "\n"
               "Comparação: --mensal e --entrada podem ser repetidas e misturadas; de 2 a %7\n"
               "delas abrem a comparação em tela cheia, um contador para cada uma, na ordem\n"
               "dada, todos no mesmo modo e já contando. Por exemplo:\n"
               "  %1 -e Bahia -e \"São Paulo\" -e Brasil --modo ano\n"
               "\n"
               "Diante de uma opção desconhecida, de um número que não é inteiro ou de uma\n"
               "entrada que não existe, ou de uma contagem que já passa da capacidade do\n"
               "odômetro no modo pedido, o programa escreve o erro na saída de erro e termina\n"
               "com o código 2, sem abrir janela nem alterar arquivo; para uma entrada que não\n"
               "existe, sugere até cinco nomes próximos. Sem sessão gráfica (nenhuma tela) e\n"
               "sem --imagem ou --pagina, o programa diz que precisa de uma e termina com o\n"
               "código 1, sem alterar arquivo. Se a imagem de --imagem ou a página de --pagina\n"
               "não pode ser gravada (pasta que não existe, sem permissão, disco cheio), o\n"
               "programa diz o motivo e termina com o código 1, sem deixar arquivo pela\n"
               "metade; um arquivo que já existia é substituído por inteiro.\n"
               "\n"
               "Exemplo, para uma tarefa diária (cron):\n"
               "  %1 --entrada Bahia --modo ano --imagem ~/bahia.png\n"
               "  %1 --entrada Bahia --modo ano --pagina ~/site/bahia.html\n")
        .arg(kProgram)
        .arg(kMaxMonthlyFigure)
        .arg(kMinPictureSide)
        .arg(kMaxPictureSide)
        .arg(kDefaultPictureSize.width())
        .arg(kDefaultPictureSize.height())
        .arg(kMaxComparedCounters);
}

QString commandLineVersion(const QString &version)
{
    return QStringLiteral("Quorvel Counter ") + version + u'\n';
}

CommandLineResult parseCommandLine(const QStringList &arguments, const QString &version)
{
    const Names names;
    QCommandLineParser parser;
    parser.addOptions(names.all());
    // The parser treats the first argument as the program name, so an empty list is given one to
    // keep from losing a real option.
    if (!parser.parse(arguments.isEmpty() ? QStringList{kProgram} : arguments))
        return failure(parserError(parser, names));

    // Help, version, list and import take precedence in this order over every other option and
    // check, but not over parse errors.
    if (parser.isSet(names.help))
        return {CommandLineResult::Action::Print, {}, commandLineHelp(), 0};
    if (parser.isSet(names.version))
        return {CommandLineResult::Action::Print, {}, commandLineVersion(version), 0};
    if (parser.isSet(names.list))
        return {CommandLineResult::Action::ListEntries, {}, QString(), 0};
    if (parser.isSet(names.importYearbook) || parser.isSet(names.applyYearbook))
        return readImportOptions(parser, names);

    if (!parser.positionalArguments().isEmpty())
        return failure(QStringLiteral("Argumento inesperado: ") +
                       parser.positionalArguments().front());
    // dashed takes the last name, which for each of these options is the long one, so the message
    // says "--modo" or "--titulo".
    for (const QCommandLineOption *option :
         {&names.mode, &names.title, &names.picture, &names.pictureSize, &names.page}) {
        if (parser.values(*option).size() > 1)
            return failure(QStringLiteral("A opção ") + dashed(option->names().constLast()) +
                           QStringLiteral(" foi dada mais de uma vez"));
    }

    CommandLineResult result;
    StartOptions &options = result.options;
    // Any option at all, even a flag such as --sem-som, marks the start as driven from the command
    // line.
    options.anyGiven = !parser.optionNames().isEmpty();
    options.presentation = parser.isSet(names.presentation);
    options.noSound = parser.isSet(names.noSound);
    options.reducedMotion = parser.isSet(names.reducedMotion);
    options.noHistory = parser.isSet(names.noHistory);

    // Choices are read before the title because --titulo is refused for a comparison, which is
    // known only after they are read.
    if (const QString refusal = readChoices(arguments, parser, names, options); !refusal.isEmpty())
        return failure(refusal);
    if (parser.isSet(names.title)) {
        if (options.comparison())
            return failure(QStringLiteral("A opção --titulo vale para um contador só, não para "
                                          "uma comparação"));
        // Surrounding spaces are trimmed, so a title of only spaces counts as missing.
        options.title = parser.value(names.title).trimmed();
        if (options.title->isEmpty())
            return failure(QStringLiteral("Falta o texto do título em --titulo"));
    }
    if (parser.isSet(names.mode)) {
        options.mode = modeFromOptionText(parser.value(names.mode));
        if (!options.mode)
            return failure(QStringLiteral("Modo desconhecido: \"%1\" (use dia, mes ou ano)")
                               .arg(parser.value(names.mode)));
    }
    // Checked apart from the loop above, with its own message naming --tela.
    if (parser.values(names.screen).size() > 1)
        return failure(QStringLiteral("A opção --tela foi dada mais de uma vez"));
    if (parser.isSet(names.screen)) {
        const QString text = parser.value(names.screen).trimmed();
        bool whole = false;
        // Digits only, so "+2" or "2.0" fail. toInt reports an overflowing number as not whole,
        // and "0" fails the lower bound.
        const int number = isDigitsOnly(QStringView(text)) ? text.toInt(&whole) : 0;
        if (!whole || number < 1)
            return failure(QStringLiteral("A tela deve ser um número inteiro a partir de 1: "
                                          "\"%1\"")
                               .arg(parser.value(names.screen)));
        options.screen = number;
    }
    // Picture options are read before the page option because readPageOption refuses a page when a
    // picture file is already set.
    if (const QString refusal = readPictureOptions(parser, names, options); !refusal.isEmpty())
        return failure(refusal);
    if (const QString refusal = readPageOption(parser, names, options); !refusal.isEmpty())
        return failure(refusal);
    return result;
}
