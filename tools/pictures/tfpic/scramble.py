"""The picture scrambling the game's decode hook undoes: payload XORed with the key's low byte, then a trailer."""
import hashlib

TRAILER = b"dataencrypto"


def _table(key):
    k = key & 0xFF
    return bytes(i ^ k for i in range(256))


def parse_key(text):
    """The 32-bit key from its build-setting text ("0x5A17C3E9" or decimal)."""
    return int(text, 0) & 0xFFFFFFFF


def scramble(data, key):
    return bytes(data).translate(_table(key)) + TRAILER


def unscramble(data, key):
    """Inverse of scramble; data without the trailer comes back unchanged."""
    if len(data) < len(TRAILER) or data[-len(TRAILER):] != TRAILER:
        return data
    return bytes(data[:-len(TRAILER)]).translate(_table(key))


def chosen(relpath, percent):
    """Whether the file at this asset path ships scrambled: a stable pick of about `percent` in 100."""
    h = int.from_bytes(hashlib.sha1(relpath.encode("utf-8")).digest()[:4], "big")
    return h % 100 < percent
