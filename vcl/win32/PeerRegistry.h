#pragma once

#include <unordered_map>

// Finds this backend's object behind a peer of the contract by the peer's address. An object
// registers itself for as long as it lives, so that nothing has to cast a contract type to a
// class of the backend. The backend's peers live on the one thread that runs the message loop.
template <class Peer, class Object> class PeerRegistration {
public:
    PeerRegistration(const Peer& peer, Object& object) : peer_(&peer) {
        entries()[peer_] = &object;
    }
    PeerRegistration(const PeerRegistration&) = delete;
    PeerRegistration& operator=(const PeerRegistration&) = delete;
    ~PeerRegistration() { entries().erase(peer_); }

    // The object registered for peer; nullptr for none, or for a peer of another kind.
    static Object* Find(const Peer* peer) {
        const auto found = entries().find(peer);
        return found != entries().end() ? found->second : nullptr;
    }

private:
    static std::unordered_map<const Peer*, Object*>& entries() {
        static std::unordered_map<const Peer*, Object*> registered;
        return registered;
    }

    const Peer* peer_;
};
