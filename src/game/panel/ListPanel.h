#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

// The one pattern of every list of the player's records (the bag's four lists, and the spirit,
// shop, refining, sect-shop and boss lists): entries in the order they were added, each bound to
// one record object and found by that identity (never by id), filled once, then changed only by
// add, refresh and remove; `root1` shows while the list has entries and `root2` while it is empty.
//
// How a new list uses it:
//   class SpiritPanel : public ListPanel<SpiritPrefab, &SpiritPrefab::GetSpiritConfig,
//                                        &SpiritPrefab::SetSpiritConfig, BasePanel> {
//   public:
//       SpiritPanel() : ListPanel(content, prefab) {}
//       void AddSpiritPrefab(const std::shared_ptr<SpiritConfig>& s) { Add(s); }
//       void RefreshSpiritPrefab(const std::shared_ptr<SpiritConfig>& s) { Refresh(s); }
//       void DestroyPrefab(const std::shared_ptr<SpiritConfig>& s) { Remove(s, false); }
//       engine::GameObject* content = nullptr;  // set by the scene, with root1 and root2
//       engine::Template prefab;
//   };
// The entry class reads its record with GetRecord and writes it (redrawing its labels) with
// SetRecord; the list owns no record, only the entries. Base is engine::Behaviour for a plain
// list component, or BasePanel for a list that is a managed panel (its Show and Hide are these).
template <class Entry, auto GetRecord, auto SetRecord, class Base = engine::Behaviour>
class ListPanel : public Base {
public:
    using RecordPtr = std::remove_cvref_t<std::invoke_result_t<decltype(GetRecord), const Entry&>>;

    // One entry per record, in the list's order; a non-empty list shows root1 and hides root2,
    // an empty one leaves them as they are.
    void Init(const std::vector<RecordPtr>& records) {
        if (!records.empty()) ShowEntries();
        for (const RecordPtr& record : records) Add(record);
    }

    void Show() { this->gameObject().SetActive(true); }
    void Hide() { this->gameObject().SetActive(false); }

    // The entries, in the order they were added.
    const std::vector<Entry*>& Entries() const { return entries; }
    // The entry bound to this very record object, or null.
    Entry* EntryOf(const RecordPtr& record) const {
        const auto found = Find(record);
        return found == entries.end() ? nullptr : *found;
    }

    // Set by the scene: shown while the list has entries (a list may go without), and the
    // empty-list placeholder.
    engine::GameObject* root1 = nullptr;
    engine::GameObject* root2 = nullptr;

protected:
    // The list class hands over its own scene fields: where entries go and the entry template.
    ListPanel(engine::GameObject*& content, engine::Template& prefab) : content_(content), prefab_(prefab) {}

    // A new entry for the record, last under the content.
    void Add(const RecordPtr& record) {
        ShowEntries();
        Entry* entry = engine::Instantiate(prefab_, *content_).template GetComponent<Entry>();
        std::invoke(SetRecord, *entry, record);
        entries.push_back(entry);
    }

    // Writes the record into its entry again, which redraws it; nothing when it has none.
    void Refresh(const RecordPtr& record) {
        if (Entry* entry = EntryOf(record)) std::invoke(SetRecord, *entry, record);
    }

    // Destroys the record's entry at once; the placeholder shows when none is left, unless the
    // list keeps its list area shown then (the spirit list does).
    void Remove(const RecordPtr& record, bool placeholderWhenEmpty = true) {
        const auto found = Find(record);
        if (found == entries.end()) return;
        engine::GameObject& object = (*found)->gameObject();
        entries.erase(found);
        engine::Destroy(object);
        if (entries.empty() && placeholderWhenEmpty) {
            if (root1) root1->SetActive(false);
            root2->SetActive(true);
        }
    }

private:
    void ShowEntries() {
        if (root1) root1->SetActive(true);
        root2->SetActive(false);
    }

    typename std::vector<Entry*>::const_iterator Find(const RecordPtr& record) const {
        return std::find_if(entries.begin(), entries.end(),
                            [&](const Entry* entry) { return std::invoke(GetRecord, *entry) == record; });
    }

    engine::GameObject*& content_;
    engine::Template& prefab_;
    std::vector<Entry*> entries;
};
