#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets: one folder per target below the given folder, each seed a
small input in the form its target reads (see the comment at the top of each target). Seeds are made
here, never kept as binary files."""

import struct
import sys
from pathlib import Path


def patch(where, offset, data, file=None):
    head = b"" if file is None else bytes([file])
    return head + bytes([where]) + struct.pack("<H", offset) + bytes([len(data)]) + data


def entry_patches(slot, surname, pozdat, opak, delka):
    """A timing written over slot 1..3: names, time and codes."""
    name = surname.encode("cp1250")[:40]
    return [
        (slot, 0, bytes([len(name)]) + name),
        (slot, 328, struct.pack("<dii", pozdat, opak, delka)),
    ]


NOW = 45361.5  # 10 March 2024, noon
SCHEDULE_DAMAGE = {
    "good": [],
    "count_negative": [(3, 344, struct.pack("<i", -1))],
    "count_30001": [(3, 344, struct.pack("<i", 30001))],
    "count_30000": [(3, 344, struct.pack("<i", 30000))],
    "time_nan": [(1, 328, struct.pack("<d", float("nan")))],
    "time_huge": [(0, 328, struct.pack("<d", 1e300))],
    "code_14": [(2, 336, struct.pack("<i", 14))],
    "duration_12": [(2, 340, struct.pack("<i", 12))],
    "length_255": [(0, 0, b"\xff"), (1, 41, b"\xff")],
    "endless_centuries_back": [(0, 328, struct.pack("<dii", -600000.0, 1, 11))],
    "hourly_all_month": [(0, 328, struct.pack("<dii", NOW, 1, 11)), (1, 328, struct.pack("<dii", NOW, 2, 11))],
    "czech_names": sum((entry_patches(s, n, NOW + s, 7, 3) for s, n in enumerate(["Žluťoučký", "Šťastná", "Ďábel"])), []),
}


def schedule_file_seeds():
    seeds = {}
    for name, patches in SCHEDULE_DAMAGE.items():
        body = b"".join(patch(w, o, d) for w, o, d in patches)
        for older in (0, 1):
            seeds[f"{name}_{'old' if older else 'new'}"] = bytes([older, 0]) + struct.pack("<I", 0) + body
    for cut in (0, 352, 10560351, 6984231):
        seeds[f"cut_{cut}"] = bytes([0, 2]) + struct.pack("<I", cut)
        seeds[f"cut_{cut}_old"] = bytes([1, 2]) + struct.pack("<I", cut)
    seeds["longer"] = bytes([0, 4]) + struct.pack("<I", 100)
    return seeds


def chain_seeds():
    seeds = {}
    for flags in (0, 1, 1 | 8, 1 | 16, 1 | 64, 64, 32 | 1):
        seeds[f"good_{flags}"] = bytes([flags]) + struct.pack("<II", 0, 0)
    for name, patches in SCHEDULE_DAMAGE.items():
        for file in range(4):
            body = b"".join(patch(w, o, d, file) for w, o, d in patches)
            seeds[f"{name}_file{file}"] = bytes([1 | 64]) + struct.pack("<II", 0, 0) + body
    seeds["own_short"] = bytes([1 | 2]) + struct.pack("<II", 10000, 0)
    seeds["peer_short"] = bytes([1 | 4]) + struct.pack("<II", 0, 10000)
    seeds["merged_short"] = bytes([1 | 128]) + struct.pack("<II", 20, 0)
    return seeds


def memo_seeds():
    return {
        "ansi": "Řádek jedna\r\nŘádek dvě\r\n".encode("cp1250"),
        "lf_only": b"one\ntwo\nthree",
        "cr_only": b"one\rtwo\r",
        "utf8_bom": b"\xef\xbb\xbf" + "Žluť\r\n\ufeffdruhý\r\n".encode("utf-8"),
        "utf16le": b"\xff\xfe" + "Ж\r\nЩ\r\n".encode("utf-16-le"),
        "utf16be": b"\xfe\xff" + "Ж\r\nЩ\r\n".encode("utf-16-be"),
        "utf16_odd": b"\xff\xfeA\x00B",
        "lone_surrogate": b"\xff\xfe\x00\xd8A\x00\r\x00\n\x00",
        "bad_utf8": b"\xef\xbb\xbf\xc3\x28\xa0\xa1\r\n",
        "undefined_cp1250": bytes([0x81, 0x83, 0x88, 0x90, 0x98, 13, 10]),
        "empty": b"",
    }


def settings_seeds():
    values = {
        "language": (0, [struct.pack("<i", 1), struct.pack("<i", 7), b"\x01"]),
        "refresh": (1, [struct.pack("<i", 3), struct.pack("<i", -1), struct.pack("<i", 6)]),
        "font": (2, [b"\x0a", b"\xff", b"\x00", b""]),
        "slower1": (3, [b"20\r\n", b"2147483647\r\n", b"-5", b" 30 ", b"1e3", b"\r\n"]),
        "slower2": (4, [b"300\r\n", b"10001", b"0x10"]),
        "emltxt": (5, ["Dobrý den\r\ndruhý".encode("cp1250"), b"\xef\xbb\xbfHello", bytes([0x81, 0x98])]),
        "station": (6, [b"3\r\n", b"100", b"\x00\x01"]),
        "dbz": (7, [b"D:\\Klienti   \r\n", b"\\\\server\\share\\a", b"relative\\", b"   ", b""]),
        "time": (8, [b"C:\\Shared", b"C:\\..\\..\\x\\", b"\\\\server\\share\\..\\..\\other\\"]),
    }
    seeds = {}
    for name, (which, contents) in values.items():
        for i, content in enumerate(contents):
            seeds[f"{name}_{i}"] = bytes([which]) + content
    return seeds


def daytime_seeds():
    def days(*values):
        return b"".join(struct.pack("<d", v) for v in values)

    return {
        "today": days(NOW, NOW + 0.0001, 0.0, -0.5),
        "ends_of_range": days(-693593.0, 2958465.0, 2958465.5, 2958465.9999999, -693593.5),
        "special": days(float("nan"), float("inf"), float("-inf"), 1e300, -1e300),
        "dst": days(45375.0 + 2 / 24 + 0.01, 45585.0 + 2.5 / 24),
        "codes": struct.pack("<iiiiiiii", 0, 13, 14, -1, 11, 12, 5, 2147483647),
        "text": "10.3.2024 14:30:08 odp.".encode("utf-8"),
    }


def drive_map_seeds():
    return {
        "drive": b"\x01\\ZivUrIzo9\\TTimingK0.dat",
        "drive_dots": b"\x01\\a\\.\\b\\..\\..\\..\\etc",
        "drive_relative": b"\x01..\\..\\x",
        "unc": b"\x02server\\share\\TTimingN0.dat",
        "unc_climb": b"\x03..\\..\\other\\share\\x",
        "unc_dots": b"\x02server\\share\\.\\..\\..\\..\\etc",
        "unc_bad_server": b"\x02..\\share\\x",
        "slashes": b"\x04a/../../b//c\\",
        "plain": b"\x00/tmp/x",
    }


def client_file_seeds():
    lines = ["Nováková", "Jana", "01.02.1980", "Praha", "Dlouhá 1", "pozn1", "pozn2", "", "10.3.2024",
             "B", "Novakova Jana B 01021980", "", "Novakova Jana B 1980", "FNovJB", "19800201ErrorSoubAdrdat",
             "+420 123", "jana@example.cz"] + [""] * 8 + ["extra line 26"]
    client = "\r\n".join(lines).encode("cp1250") + b"\r\n"
    datq = "\ufeffNovák\r\nJan\r\n1.2.1980\r\nBrno\r\n\r\n\r\n\r\nA\r\n\r\n)X\r\n".encode("utf-8")
    return {
        "client": bytes([0]) + client,
        "client_folded": bytes([2]) + client,
        "client_utf8": bytes([4]) + b"\xef\xbb\xbf" + "\r\n".join(["Жук", "Фёдор", "5.6.1970"]).encode("utf-8"),
        "client_short": bytes([0]) + b"CON\r\nPRN.txt",
        "client_dots": bytes([2]) + b"..\r\n.\r\n\r\n",
        "datq_utf8": bytes([1]) + datq,
        "datq_cp1250": bytes([3]) + "Černý\r\nPetr\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n)\r\n".encode("cp1250"),
        "datq_bom_in_cp1250": bytes([1]) + b"\xef\xbb\xbf" + "Dvořák".encode("cp1250"),
        "datq_forbidden": bytes([7]) + b"a/b\\c:d\r\n<>|?*\r\n",
    }


def transliteration_seeds():
    return {
        "russian": bytes([0]) + "Щукин Жора Ёлкин съезд".encode("utf-8"),
        "umlauts": bytes([2]) + "Müller Größe Ærø Œuvre".encode("utf-8"),
        "switching": bytes([6]) + "üüüüÄÖ".encode("utf-8"),
        "combining": bytes([0]) + "Z\u030ce\u0301 n\u0303".encode("utf-8"),
        "symbols": bytes([0]) + "– “x” © ™ € 😀".encode("utf-8"),
        "utf16_lone": bytes([1]) + b"\x00\xd8A\x00\x00\xdc",
        "czech": bytes([0]) + "Příliš žluťoučký kůň úpěl ďábelské ódy".encode("utf-8"),
    }


TARGETS = {
    "schedule_file": schedule_file_seeds,
    "chain": chain_seeds,
    "memo": memo_seeds,
    "settings": settings_seeds,
    "daytime": daytime_seeds,
    "drive_map": drive_map_seeds,
    "client_file": client_file_seeds,
    "transliteration": transliteration_seeds,
}


def main():
    out = Path(sys.argv[1])
    wanted = sys.argv[2:] or list(TARGETS)
    for target in wanted:
        folder = out / target
        folder.mkdir(parents=True, exist_ok=True)
        for name, data in TARGETS[target]().items():
            (folder / f"seed_{name}").write_bytes(data)


if __name__ == "__main__":
    main()
