// Stand-ins for the advertising service's mediation partners and its
// mediation test screen. Nothing is mediated: each one keeps and logs what it
// was given (an information line; a warning when an identifier it needs is
// empty), so a run's log shows how the game set the ads up.
#pragma once

#include <string>

namespace clay {

class MediationPartner {
public:
    explicit MediationPartner(std::string name) : name_(std::move(name)) {}

    // For partners that take nothing.
    void initialize();
    // For partners that take an ad unit identifier.
    void initialize(const std::string& adUnitId);

    const std::string& name() const { return name_; }
    bool initialized() const { return initialized_; }
    const std::string& adUnitId() const { return adUnitId_; }

private:
    std::string name_;
    std::string adUnitId_;
    bool initialized_ = false;
};

class MediationTestScreen {
public:
    void show(const std::string& appId);

    int timesShown() const { return timesShown_; }
    const std::string& appId() const { return appId_; }

private:
    std::string appId_;
    int timesShown_ = 0;
};

}  // namespace clay
