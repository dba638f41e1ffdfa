/* The calling form that every library export shares, written so that C99
   and C++ callers include the same declarations: the export attribute
   (C linkage, visible from the shared object) and the three trailing
   arguments that carry a failure back to the caller.

   ErrMsg    a 256-byte buffer: one length byte, then up to 255 characters
             of Windows-1252 text ("°" is the byte 0xB0); empty on success.
   ErrMsgMax the buffer's capacity without the length byte; callers pass 255.
   ErrCode   receives 0 on success, otherwise the reason (the result is 0). */
#ifndef KX_EXPORT_H
#define KX_EXPORT_H

#include <stdint.h>

#ifdef __cplusplus
#define KX_EXPORT extern "C" __attribute__((visibility("default")))
#else
#define KX_EXPORT __attribute__((visibility("default")))
#endif

#define KX_ERR_ARGS unsigned char *ErrMsg, int32_t ErrMsgMax, int32_t *ErrCode

#endif
