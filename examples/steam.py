"""Enthalpy of steam from the water and steam library, called from Python.

Runs from any directory: the library is looked up in build/lib of the
repository this file belongs to, or in the folder named by KX_LIB_DIR.
"""
import ctypes
import os
from pathlib import Path

lib_dir = Path(os.environ.get("KX_LIB_DIR") or Path(__file__).resolve().parent.parent / "build" / "lib")
lib = ctypes.CDLL(str(lib_dir / "libKX_WS_IF97_400.so"))
hpt = lib.KX_WS_IF97_HPT_
hpt.restype = ctypes.c_double
hpt.argtypes = [ctypes.c_double, ctypes.c_double, ctypes.c_char_p, ctypes.c_int32,
                ctypes.POINTER(ctypes.c_int32)]

msg = ctypes.create_string_buffer(256)  # length byte + up to 255 characters
code = ctypes.c_int32()
for p, t in [(10.0, 200.0), (10.0, 2100.0)]:  # bar(a), °C
    h = hpt(p, t, msg, 255, ctypes.byref(code))
    if code.value == 0:
        print(f"h = {h:.4f} kJ/kg")
    else:
        text = msg.raw[1:1 + msg.raw[0]].decode("cp1252")  # the library's texts are Windows-1252
        print(f"code {code.value}: {text}")
