// A component that writes every hook it receives into a shared journal.
#pragma once
#include <string>
#include <vector>

#include "platform/scene/engine.h"

namespace sk::test {

// Keeps the lines in the order they were added, so a test can check order as well as presence.
struct Journal {
    std::vector<std::string> lines;
    void Add(const std::string& s) { lines.push_back(s); }
    bool Has(const std::string& s) const {
        for (auto& l : lines) if (l == s) return true;
        return false;
    }
    int Count(const std::string& s) const {
        int n = 0;
        // Adds 1 for each exact match, so "tip.Start" is not counted for a longer line.
        for (auto& l : lines) n += l == s;
        return n;
    }
};

class Recorder : public Component {
public:
    // The journal is borrowed, not owned: it has to outlive the component, including the OnDestroy
    // call that still writes to it.
    Recorder(Journal* j, std::string tag) : journal(j), label(std::move(tag)) {}
    Journal* journal;
    std::string label;
    void Awake() override { journal->Add(label + ".Awake"); }
    void OnEnable() override { journal->Add(label + ".OnEnable"); }
    void Start() override { journal->Add(label + ".Start"); }
    void FixedUpdate() override { journal->Add(label + ".FixedUpdate"); }
    void Update() override { journal->Add(label + ".Update"); }
    void LateUpdate() override { journal->Add(label + ".LateUpdate"); }
    void OnDisable() override { journal->Add(label + ".OnDisable"); }
    void OnDestroy() override { journal->Add(label + ".OnDestroy"); }
};

}  // namespace sk::test
