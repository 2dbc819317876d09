/*
 * Reads the AT-SPI accessibility tree of a running program over D-Bus. accessibilityBus asks the
 * session bus for the accessibility bus address and connects to it. An AtSpi built on that
 * connection turns nodes (a bus name plus an object path) into names, roles, states, extents and
 * texts through blocking calls that give empty values when a reply fails. programOnBus finds the
 * root node of a process by its id, and find and findNamed then search below that root
 * depth-first. say prints one progress line per call.
 */
#pragma once

// The accessibility bus (AT-SPI) as a screen reader reads it: the objects of a program, their
// names, states, extents and texts. Shared by the end-to-end driver and the benchmarks' reader.

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QRect>

#include <cstdio>
#include <functional>
#include <optional>

// Bits of the AT-SPI state set.
constexpr int kStateShowing = 25;

inline void say(const QString &text)
{
    // Flushing makes each line appear at once, even when stdout is piped.
    std::fprintf(stdout, "e2e: %s\n", qPrintable(text));
    std::fflush(stdout);
}

// One accessible object of the program: its bus name and object path.
struct Node
{
    QString service;
    QString path;
    // A node with no path is the "not found" value that find returns.
    bool isNull() const { return path.isEmpty(); }
};

class AtSpi
{
public:
    explicit AtSpi(QDBusConnection bus) : m_bus(std::move(bus)) {}

    // Reads a D-Bus property through org.freedesktop.DBus.Properties.Get and unwraps the variant
    // that holds its value. A failed or empty reply gives an invalid QVariant, which callers such
    // as name() read as an empty string.
    QVariant property(const Node &node, const QString &name,
                      const QString &iface = QStringLiteral("org.a11y.atspi.Accessible")) const
    {
        QDBusMessage call = QDBusMessage::createMethodCall(
            node.service, node.path, QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("Get"));
        call << iface << name;
        // Blocks for at most 10 seconds.
        const QDBusMessage reply = m_bus.call(call, QDBus::Block, 10'000);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return {};
        return reply.arguments().first().value<QDBusVariant>().variant();
    }

    // Returns the reply as it is, error replies included, so every caller checks its type or its
    // arguments.
    QDBusMessage call(const Node &node, const QString &iface, const QString &method,
                      const QVariantList &arguments = {}) const
    {
        QDBusMessage message =
            QDBusMessage::createMethodCall(node.service, node.path, iface, method);
        message.setArguments(arguments);
        return m_bus.call(message, QDBus::Block, 10'000);
    }

    // As a screen reader says it: the no-break spaces that keep figures whole on screen are
    // spaces to a listener.
    QString name(const Node &node) const
    {
        return property(node, QStringLiteral("Name")).toString().replace(QChar(0xA0), u' ');
    }

    QString roleName(const Node &node) const
    {
        const QDBusMessage reply =
            call(node, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetRoleName"));
        return reply.arguments().isEmpty() ? QString() : reply.arguments().first().toString();
    }

    QList<Node> children(const Node &node) const
    {
        QList<Node> result;
        const QDBusMessage reply =
            call(node, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetChildren"));
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return result;
        // GetChildren answers with an array of structures, each holding a bus name and an object
        // path.
        const QDBusArgument array = reply.arguments().first().value<QDBusArgument>();
        array.beginArray();
        while (!array.atEnd()) {
            QString service;
            QDBusObjectPath path;
            array.beginStructure();
            array >> service >> path;
            array.endStructure();
            result.append({service, path.path()});
        }
        array.endArray();
        return result;
    }

    bool showing(const Node &node) const
    {
        const QDBusMessage reply =
            call(node, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetState"));
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return false;
        // GetState answers with an array of 32-bit words; the showing state is bit 25 of the first
        // word, tested with the mask 1u << 25.
        const QDBusArgument array = reply.arguments().first().value<QDBusArgument>();
        QList<uint> words;
        array.beginArray();
        while (!array.atEnd()) {
            uint word = 0;
            array >> word;
            words << word;
        }
        array.endArray();
        return !words.isEmpty() && (words.first() & (1u << kStateShowing));
    }

    // On-screen rectangle, in screen coordinates.
    QRect extents(const Node &node) const
    {
        const QDBusMessage reply = call(node, QStringLiteral("org.a11y.atspi.Component"),
                                        QStringLiteral("GetExtents"), {QVariant::fromValue(0u)});
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return {};
        // The reply is one structure of x, y, width and height; a failed call gives a null QRect.
        const QDBusArgument box = reply.arguments().first().value<QDBusArgument>();
        int x = 0, y = 0, w = 0, h = 0;
        box.beginStructure();
        box >> x >> y >> w >> h;
        box.endStructure();
        return {x, y, w, h};
    }

    QString text(const Node &node) const
    {
        const QDBusMessage reply =
            call(node, QStringLiteral("org.a11y.atspi.Text"), QStringLiteral("GetText"), {0, -1});
        return reply.arguments().isEmpty() ? QString() : reply.arguments().first().toString();
    }

    // Depth-first search under node for the first object that matches.
    Node find(const Node &node, const std::function<bool(const Node &)> &match,
              int depth = 14) const
    {
        // The match is tested before the depth limit, so a node at the last level can still be
        // found, but its children are not searched. With the default of 14, nodes down to 14
        // levels below the start are tested. Children are fetched from the bus at each step, and
        // the first match in child order wins.
        if (match(node))
            return node;
        if (depth == 0)
            return {};
        for (const Node &child : children(node)) {
            const Node found = find(child, match, depth - 1);
            if (!found.isNull())
                return found;
        }
        return {};
    }

    Node findNamed(const Node &under, const QString &wanted) const
    {
        // Compares exactly, after no-break spaces have become spaces, so a different case or an
        // extra space does not match.
        return find(under, [&](const Node &n) { return name(n) == wanted; });
    }

    void dump(const Node &node, int depth = 0, int limit = 9) const
    {
        // Prints each node indented two spaces per level, with its role and quoted name, and marks
        // nodes whose showing bit is clear. It stops descending after 9 levels below the start.
        say(QString(depth * 2, ' ') + roleName(node) + " \"" + name(node) + "\"" +
            (showing(node) ? "" : " (not showing)"));
        if (depth < limit)
            for (const Node &child : children(node))
                dump(child, depth + 1, limit);
    }

    QDBusConnection &bus() { return m_bus; }

private:
    QDBusConnection m_bus;
};

// The accessibility bus of the session, or nothing and why not in `error`.
inline std::optional<QDBusConnection> accessibilityBus(QString *error)
{
    QDBusConnection session = QDBusConnection::sessionBus();
    if (!session.isConnected()) {
        *error = QStringLiteral("no D-Bus session bus");
        return std::nullopt;
    }
    // org.a11y.Bus on the session bus hands out the address of the separate accessibility bus;
    // this call waits up to 30 seconds.
    const QDBusMessage reply =
        session.call(QDBusMessage::createMethodCall(
                         QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                         QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")),
                     QDBus::Block, 30'000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        *error = QStringLiteral("no accessibility bus: ") + reply.errorMessage();
        return std::nullopt;
    }
    const QString address = reply.arguments().first().toString();
    // The connection is registered under the name "a11y", and Qt returns the existing connection
    // when one of that name is already open.
    QDBusConnection a11y = QDBusConnection::connectToBus(address, QStringLiteral("a11y"));
    if (!a11y.isConnected()) {
        *error = QStringLiteral("cannot connect to the accessibility bus at ") + address;
        return std::nullopt;
    }
    return a11y;
}

// The root of the program with this process id on the bus, if it is there yet.
inline std::optional<Node> programOnBus(AtSpi &atspi, qint64 pid)
{
    QDBusConnectionInterface *bus = atspi.bus().interface();
    const QStringList names = bus->registeredServiceNames().value();
    for (const QString &name : names) {
        // Only unique names (those starting with ':') are looked at, and only those whose owning
        // process has the given id.
        if (!name.startsWith(':') || bus->servicePid(name).value() != uint(pid))
            continue;
        const Node root{name, QStringLiteral("/org/a11y/atspi/accessible/root")};
        // The root's Name must also match the program's title, so another connection of the same
        // process is passed over.
        if (atspi.name(root) == QStringLiteral("Quorvel Counter"))
            return root;
    }
    return std::nullopt;
}
