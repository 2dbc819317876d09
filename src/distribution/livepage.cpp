/*
 * Builds the self-contained HTML page. Each counter gets static markup for the moment of making,
 * worked out with the same recount rule, and a JSON block holds the figures the page's script
 * recounts from. livePageHtml composes the body from counterMarkup, gathers counterData into one
 * JSON object, and fills the {{name}} fields of the template read from the Qt resource in a single
 * scan. livePageCounter and the time-zone helpers prepare the LivePage it takes. All numbers and
 * sentences go through the Brazilian Portuguese locale.
 */
#include "distribution/livepage.h"

#include "core/counttext.h"
#include "core/intervaltext.h"
#include "core/linebreaks.h"
#include "core/rates.h"
#include "core/recount.h"
#include "core/sharepicturetext.h"
#include "distribution/historymarkup.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Every number on the page is Brazilian, whatever the machine that makes it.
const QLocale kPortuguese(QLocale::Portuguese, QLocale::Brazil);

// Zones that keep Brasília's time all year.
const QStringList kBrasiliaZones = {
    QStringLiteral("America/Sao_Paulo"), QStringLiteral("America/Bahia"),
    QStringLiteral("America/Fortaleza"), QStringLiteral("America/Recife"),
    QStringLiteral("America/Belem"),     QStringLiteral("America/Maceio"),
    QStringLiteral("America/Araguaina"), QStringLiteral("America/Santarem"),
    QStringLiteral("Brazil/East")};

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// The daily rate comes from the monthly figure, or the published yearly one when present, for the
// given date. The hourly table is copied only when a pattern is in use, and useDistribution
// mirrors that.
RecountInput recountInput(const LivePageCounter &counter, const QDateTime &at)
{
    RecountInput in;
    in.dailyRate = countedDailyRate(counter.monthly, counter.yearly, at.date());
    in.mode = counter.mode;
    in.useDistribution = counter.pattern.has_value();
    if (counter.pattern)
        in.hourly = counter.pattern->table;
    in.now = at;
    return in;
}

// A rate that is not above 0, NaN included, gets the interval sentence alone, since an average of
// nothing would read oddly.
QString averagePaceText(double dailyRate)
{
    if (!(dailyRate > 0))
        return intervalSentence(dailyRate, kPortuguese);
    return intervalSentence(dailyRate, kPortuguese) + QStringLiteral(", em média");
}

// The interval is a day's seconds divided by the current hour's daily pace: 48 per day gives 86400
// / 48 = 1800 seconds between occurrences.
QString hourPaceText(double perDay, const QString &patternName)
{
    const QString pattern = QStringLiteral(", pelo padrão horário «%1»").arg(patternName);
    if (!(perDay > 0))
        return QStringLiteral("nesta hora, nenhuma prevista") + pattern;
    return QStringLiteral("nesta hora, uma a cada ") +
           formatDuration(86400.0 / perDay, kPortuguese) + pattern;
}

// "2026-12-11T08:15:04.250-03:00"
QString isoInstant(const QDateTime &at)
{
    // offsetFromUtc is in seconds; −10800 becomes −180 minutes, written as "-03:00" from its
    // magnitude 180 = 3 h 0 min with a separate sign.
    const int offset = at.offsetFromUtc() / 60;
    const int magnitude = std::abs(offset);
    return QStringLiteral("%1%2%3:%4")
        .arg(at.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz")),
             offset < 0 ? QStringLiteral("-") : QStringLiteral("+"),
             QStringLiteral("%1").arg(magnitude / 60, 2, 10, QLatin1Char('0')),
             QStringLiteral("%1").arg(magnitude % 60, 2, 10, QLatin1Char('0')));
}

QString sourceText(const LivePageCounter &counter)
{
    // With one side empty the other is returned alone, so no dangling separator appears; with both
    // empty the result is empty and the caller writes no paragraph.
    if (counter.source.isEmpty() || counter.rate.isEmpty())
        return counter.source.isEmpty() ? counter.rate : counter.source;
    return counter.source + QStringLiteral(" · ") + counter.rate;
}

QString paragraph(const QString &className, const QString &text, bool hidden = false)
{
    // The text is HTML-escaped here, so callers pass plain text; the hidden attribute lets the
    // page's script show the paragraph later.
    return QStringLiteral("<p class=\"%1\"%2>%3</p>\n")
        .arg(className, hidden ? QStringLiteral(" hidden") : QString(), escaped(text));
}

// The counter as the page stands before its script runs: the count of the moment it was made.
QString counterMarkup(const LivePageCounter &counter, int index, bool single,
                      const QDateTime &madeAt)
{
    // The count and the capacity message are both written, exactly one of them hidden, so the
    // script can switch between them without building markup. Going over capacity only hides the
    // count when the counter stops at capacity.
    const RecountInput in = recountInput(counter, madeAt);
    const RecountResult result = recount(in, kPortuguese);
    const bool overCapacity = counter.stopsAtCapacity && result.overCapacity;
    const CountTextParts parts = countTextParts(result.shown, kPortuguese);

    const QString sentence = countSentence(counter.what, counter.mode, madeAt.date(), kPortuguese);
    const QString period = periodText(counter.mode, madeAt.date());
    // The period is wrapped in its own span only when found verbatim in the sentence; otherwise
    // the whole sentence is escaped as one piece. Each piece is escaped separately so the span
    // tags stay markup.
    const qsizetype at = sentence.indexOf(period);
    const QString sentenceMarkup = at < 0 ? escaped(sentence)
                                          : escaped(sentence.left(at)) +
                                                QStringLiteral("<span class=\"periodo\">") +
                                                escaped(period) + QStringLiteral("</span>") +
                                                escaped(sentence.mid(at + period.size()));
    // A single counter's sentence is the page's only h1; in a comparison the page title is the h1
    // and each counter is an h2.
    const QString heading = single ? QStringLiteral("h1") : QStringLiteral("h2");

    QString html =
        QStringLiteral("<section class=\"contador\" aria-labelledby=\"frase-%1\">\n").arg(index);
    html += QStringLiteral("<%1 class=\"frase\" id=\"frase-%2\">%3</%1>\n")
                .arg(heading)
                .arg(index)
                .arg(sentenceMarkup);
    html +=
        QStringLiteral("<p class=\"contagem\"%1><span class=\"inteira\">%2</span>"
                       "<span class=\"decimais\">%3</span></p>\n")
            .arg(overCapacity ? QStringLiteral(" hidden") : QString(), parts.whole, parts.decimals);
    html += paragraph(QStringLiteral("capacidade"), kCapacityMessage, !overCapacity);
    // Durations and figures whole on a line, as the page's script writes them too.
    html += paragraph(QStringLiteral("ritmo"), keptTogether(averagePaceText(in.dailyRate)));
    if (counter.pattern)
        html += paragraph(QStringLiteral("ritmo-hora"),
                          keptTogether(hourPaceText(dailyPaceNow(in), counter.pattern->name)));
    html += historyMarkup(counter.history);
    if (const QString source = sourceText(counter); !source.isEmpty())
        html += paragraph(QStringLiteral("fonte"), keptTogether(source));
    html += QStringLiteral("</section>\n");
    return html;
}

// The JSON keys are read by the page's script, so renaming one breaks the recount there. The
// yearly figure is omitted rather than written as null when absent.
QJsonObject counterData(const LivePageCounter &counter)
{
    QJsonObject data;
    data[QStringLiteral("mensal")] = counter.monthly;
    if (counter.yearly)
        data[QStringLiteral("anual")] = *counter.yearly;
    data[QStringLiteral("modo")] = int(counter.mode);
    data[QStringLiteral("limite")] = counter.stopsAtCapacity;
    // A typed figure has no title, so the entry name serves as the counter's name.
    data[QStringLiteral("nome")] =
        counter.what.title.isEmpty() ? counter.what.entryName : counter.what.title;
    if (counter.pattern) {
        // The shares as the program holds them; JSON writes a double so that it reads back exactly.
        QJsonArray hours;
        // All entries of percentualHora go out, in order, as the script's per-hour weights;
        // intervalos and padrao accompany them only when a pattern is in use.
        for (const double share : counter.pattern->table.percentualHora)
            hours.append(share);
        data[QStringLiteral("horas")] = hours;
        data[QStringLiteral("intervalos")] = counter.pattern->table.intervalCount;
        data[QStringLiteral("padrao")] = counter.pattern->name;
    }
    return data;
}

// The columns of a comparison's grid: one row up to three counters, then two rows (four as
// two by two), so that every cell is as wide as the others and six fit one screen.
int comparisonColumns(int counters)
{
    // Up to three counters share one row. Four become two by two. From five on, half the count
    // rounded up, capped at 4: five gives 3, six gives 3, seven gives 4. Zero still gives one
    // column.
    if (counters <= 3)
        return std::max(counters, 1);
    if (counters == 4)
        return 2;
    return std::min((counters + 1) / 2, 4);
}

QString pageTemplate()
{
    // When the resource cannot be opened the template is empty, and livePageHtml then returns an
    // empty byte array.
    QFile file(QStringLiteral(":/livepage/livepage.html"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

LivePageCounter livePageCounter(const Counter &counter, const DescribedCount &described)
{
    LivePageCounter page;
    page.what = described.what;
    page.source = described.source;
    page.rate = described.rate;
    // A counter without a monthly figure is written with 0 per month.
    page.monthly = counter.monthlyFigure().value_or(0);
    page.yearly = counter.publishedYearlyFigure();
    page.mode = counter.mode();
    // The pattern is carried only when the counter uses it; otherwise the page counts without
    // hourly weights.
    if (counter.patternInUse())
        page.pattern = counter.pattern();
    page.stopsAtCapacity = counter.stopsAtCapacity();
    page.history = described.history;
    return page;
}

QString localTimeZoneId()
{
    const QByteArray id = QTimeZone::systemTimeZoneId();
    // An empty system id falls back to "UTC", so the page always has a zone to count in.
    return id.isEmpty() ? QStringLiteral("UTC") : QString::fromUtf8(id);
}

QString timeZoneIdOf(const QDateTime &at)
{
    // A zone-based time gives its own IANA id and UTC gives "UTC". A fixed offset of zero is also
    // "UTC", while another fixed offset takes the id of the QTimeZone built from it. Local time
    // falls through to the machine's zone.
    switch (at.timeSpec()) {
    case Qt::TimeZone:
        return QString::fromUtf8(at.timeZone().id());
    case Qt::UTC:
        return QStringLiteral("UTC");
    case Qt::OffsetFromUTC:
        return at.offsetFromUtc() == 0 ? QStringLiteral("UTC")
                                       : QString::fromUtf8(at.timeZone().id());
    case Qt::LocalTime:
        break;
    }
    return localTimeZoneId();
}

QString timeZoneSpokenName(const QString &timeZoneId)
{
    // The Brasília list is checked first, then the city map, then the two UTC spellings; any other
    // id is named as it stands after "fuso horário".
    if (kBrasiliaZones.contains(timeZoneId))
        return QStringLiteral("horário de Brasília");
    // The other Brazilian zones by the city they are known by.
    static const std::map<QString, QString> cities{
        {QStringLiteral("America/Manaus"), QStringLiteral("Manaus")},
        {QStringLiteral("America/Cuiaba"), QStringLiteral("Cuiabá")},
        {QStringLiteral("America/Campo_Grande"), QStringLiteral("Campo Grande")},
        {QStringLiteral("America/Porto_Velho"), QStringLiteral("Porto Velho")},
        {QStringLiteral("America/Boa_Vista"), QStringLiteral("Boa Vista")},
        {QStringLiteral("America/Rio_Branco"), QStringLiteral("Rio Branco")},
        {QStringLiteral("America/Eirunepe"), QStringLiteral("Eirunepé")},
        {QStringLiteral("America/Noronha"), QStringLiteral("Fernando de Noronha")}};
    if (const auto city = cities.find(timeZoneId); city != cities.end())
        return QStringLiteral("horário de ") + city->second;
    if (timeZoneId == u"UTC" || timeZoneId == u"Etc/UTC")
        return QStringLiteral("horário UTC");
    return QStringLiteral("fuso horário ") + timeZoneId;
}

QString defaultPageFileName(const QDate &day)
{
    return QStringLiteral("quorvel-%1.html").arg(day.toString(QStringLiteral("yyyy-MM-dd")));
}

QByteArray livePageHtml(const LivePage &page)
{
    // A single counter gets the full-width layout and its own sentence as title; any other count
    // is laid out as a comparison grid whose column count goes into the --colunas style variable.
    const bool single = page.counters.size() == 1;
    const QString zoneName = timeZoneSpokenName(page.timeZoneId);

    QString body;
    if (!single)
        body += QStringLiteral("<h1 class=\"titulo\">Estimativas comparadas</h1>\n");
    body += single ? QStringLiteral("<div class=\"contadores\">\n")
                   : QStringLiteral("<div class=\"contadores\" style=\"--colunas:%1\">\n")
                         .arg(comparisonColumns(int(page.counters.size())));
    for (int i = 0; i < page.counters.size(); ++i)
        body += counterMarkup(page.counters.at(i), i, single, page.madeAt);
    body += QStringLiteral("</div>\n");

    // The instant of making is shown as "dd/MM/yyyy às HH:mm:ss"; feitaEm below drops the last
    // three characters, the ":ss", to show minutes only.
    const QString made = QStringLiteral("%1 às %2")
                             .arg(page.madeAt.date().toString(QStringLiteral("dd/MM/yyyy")),
                                  page.madeAt.time().toString(QStringLiteral("HH:mm:ss")));
    QJsonObject data;
    data[QStringLiteral("zona")] = page.timeZoneId;
    data[QStringLiteral("nomeZona")] = zoneName;
    QJsonArray counters;
    for (const LivePageCounter &counter : page.counters)
        counters.append(counterData(counter));
    data[QStringLiteral("contadores")] = counters;
    // Nothing in the data may close the script element it stands in.
    const QString json = QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact))
                             .replace(u'<', QStringLiteral("\\u003c"));

    const QString title =
        single ? countSentence(page.counters.front().what, page.counters.front().mode,
                               page.madeAt.date(), kPortuguese)
               : QStringLiteral("Estimativas comparadas");
    // Every value here is already HTML-escaped, except body, which is markup built from escaped
    // pieces, and dados, which is JSON already guarded above.
    const std::map<QString, QString> fields{
        {QStringLiteral("titulo"), escaped(title + QStringLiteral(" — ") + pictureProgramText())},
        {QStringLiteral("classe"), single ? QStringLiteral("um") : QStringLiteral("comparacao")},
        {QStringLiteral("corpo"), body},
        {QStringLiteral("instante"), isoInstant(page.madeAt)},
        {QStringLiteral("contagemDe"), escaped(made)},
        {QStringLiteral("zona"), escaped(zoneName)},
        {QStringLiteral("feitaEm"),
         escaped(QStringLiteral("%1 (%2)").arg(made.left(made.size() - 3), zoneName))},
        {QStringLiteral("programa"), escaped(pictureProgramText())},
        {QStringLiteral("dados"), json}};
    // One pass: a title that happens to read "{{dados}}" stays a title.
    const QString form = pageTemplate();
    // Scans the template once, copying text up to each "{{" and then the field's value, or the
    // placeholder unchanged when the name is unknown. Values are never rescanned. A "{{" without a
    // later "}}" ends the scan, and the rest is copied as is.
    QString html;
    qsizetype from = 0;
    while (true) {
        const qsizetype open = form.indexOf(QLatin1String("{{"), from);
        const qsizetype close = open < 0 ? -1 : form.indexOf(QLatin1String("}}"), open);
        if (close < 0)
            break;
        // The text between the previous field and this "{{" is copied unchanged.
        html += QStringView(form).mid(from, open - from);
        const auto field = fields.find(form.mid(open + 2, close - open - 2));
        // An unknown name keeps "{{name}}" in the output verbatim, braces included.
        html += field == fields.end() ? form.mid(open, close + 2 - open) : field->second;
        from = close + 2;
    }
    html += QStringView(form).mid(from);
    return html.toUtf8();
}
