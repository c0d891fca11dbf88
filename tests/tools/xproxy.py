"""An X display of a test's own in front of a real X server, which stops taking a client's requests
once it has the client's first map request. That is how an X server that goes away looks to a
client that has not yet read the end of its connection: what the client writes next fails. (When the
server really goes, which of the client's threads finds out first is a race.)"""
import os
import socket
import struct
import threading

MAP_WINDOW = 8  # the core protocol's request number


def _padded(size):
    return (size + 3) // 4 * 4


class _Requests:
    """Splits what a client writes into its connection setup and its requests."""

    def __init__(self):
        self.pending = b""
        self.set_up = False
        self.byte_order = "<"

    def opcodes(self, data):
        """The request numbers of the requests that data completes (None for the setup)."""
        self.pending += data
        done = []
        while True:
            if not self.set_up:
                if len(self.pending) < 12:
                    return done
                self.byte_order = "<" if self.pending[:1] == b"l" else ">"
                name, data_size = struct.unpack(self.byte_order + "HH", self.pending[6:10])
                size, opcode = 12 + _padded(name) + _padded(data_size), None
            else:
                if len(self.pending) < 4:
                    return done
                size = struct.unpack(self.byte_order + "H", self.pending[2:4])[0] * 4
                if size == 0:  # a big request: its length follows its first four bytes
                    if len(self.pending) < 8:
                        return done
                    size = struct.unpack(self.byte_order + "I", self.pending[4:8])[0] * 4
                opcode = self.pending[0]
            if len(self.pending) < size:
                return done
            self.pending = self.pending[size:]
            self.set_up = True
            done.append(opcode)


def _forward(source, target):
    """Passes on one read of source (file descriptors too) to target; the bytes, empty at the end."""
    data, fds, _, _ = socket.recv_fds(source, 65536, 16)
    if data:
        socket.send_fds(target, [data], fds)
    for fd in fds:
        os.close(fd)
    return data


class Proxy:
    """The display name and env of a display that forwards to display (an xdisplay.Display) until a
    client's first map request has gone through; from then on the server's end of that client's
    connection takes nothing more (the mapped event is set), while what the server sends still
    reaches the client."""

    def __init__(self, display):
        self.server_path = "/tmp/.X11-unix/X" + display.name.lstrip(":")
        self.listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        for number in range(90, 200):
            path = f"/tmp/.X11-unix/X{number}"
            if os.path.exists(path):
                continue
            try:
                self.listener.bind(path)
            except OSError:
                continue
            self.path, self.name = path, f":{number}"
            break
        else:
            raise RuntimeError("no free display number for the proxy")
        self.listener.listen()
        self.env = dict(display.env, DISPLAY=self.name)
        self.mapped = threading.Event()
        self.sockets = []
        threading.Thread(target=self._accept, daemon=True).start()

    def _accept(self):
        while True:
            try:
                client, _ = self.listener.accept()
            except OSError:
                return
            server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            server.connect(self.server_path)
            self.sockets += [client, server]
            threading.Thread(target=self._requests, args=(client, server), daemon=True).start()
            threading.Thread(target=self._answers, args=(server, client), daemon=True).start()

    def _requests(self, client, server):
        requests = _Requests()
        try:
            while not self.mapped.is_set():
                data = _forward(client, server)
                if not data:
                    return
                if MAP_WINDOW in requests.opcodes(data):
                    client.shutdown(socket.SHUT_RD)
                    self.mapped.set()
        except OSError:
            return

    def _answers(self, server, client):
        try:
            while _forward(server, client):
                pass
        except OSError:
            return

    def close(self):
        self.listener.close()
        os.unlink(self.path)
        for end in self.sockets:
            end.close()
