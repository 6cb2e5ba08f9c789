#pragma once
#include <QHash>
#include <QString>
#include <functional>

namespace framework {

// Menu commands bound by item name. A name no item bears may be bound; it simply never runs.
class MenuHandlers {
public:
    void Add(const QString& itemName, std::function<bool()> handler) {
        handlers_.insert(itemName, std::move(handler));
    }
    // True when a bound handler ran and said it handled the command.
    bool Handle(const QString& itemName) const {
        auto it = handlers_.constFind(itemName);
        return it != handlers_.constEnd() && *it && (*it)();
    }

private:
    QHash<QString, std::function<bool()>> handlers_;
};

}  // namespace framework
