#pragma once

#include "link/CLayerPP.h"

#include <functional>
#include <string>
#include <vector>

// A layer for tests: records the indications and time-outs it receives and can react to an
// indication (for example by closing itself, as the transfer layer does on a dropped link).
class LayerProbe : public CLayerPP {
public:
    explicit LayerProbe(std::vector<std::string>* events = nullptr, std::string name = "probe")
        : CLayerPP(256), m_events(events), m_name(std::move(name)) {}

    int OnRx(int indication) override {
        indications.push_back(indication);
        Record("OnRx " + std::to_string(indication));
        // A top layer marks itself connected, as the transfer layer does.
        if (indication == IND_CONNECT)
            m_bConnected = 1;
        if (onRx)
            onRx(indication);
        return 1;
    }
    int OnTimer() override {
        ++timeouts;
        if (onTimer)
            onTimer();
        return 1;
    }
    int Close() override {
        Record("Close");
        return CLayerPP::Close();
    }

    std::vector<int> indications;
    int timeouts = 0;
    std::function<void(int)> onRx;
    std::function<void()> onTimer;

private:
    void Record(const std::string& what) {
        if (m_events != nullptr)
            m_events->push_back(m_name + " " + what);
    }
    std::vector<std::string>* m_events;
    std::string m_name;
};
