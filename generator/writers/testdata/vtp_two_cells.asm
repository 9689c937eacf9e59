include TDFHeaders.inc
include TDFMacros.inc

BGLHeader  48, 44, 2,-2, TerrainHeaderStart, VTPHeader
VTPHeader label word
VTPFileHeader  256, VTPIndexStart, TextureStart, VTPEnd

VTPStart label word
datamark_v0 label word


VTPDataArea 1, 1, 0, 0
VTPLayer 9, 0
VTPNumTexturesInLayer 1, 0
VTPTextureId  0, 0
VTPPolyCount 1, 0 

VTPPolyMethod2  5, 1, 0
VTPWidePoint  11831, 1,  4691, 0
VTPWidePointWidth 1
VTPWidePoint  11832, 1,  4692, 0
VTPWidePointWidth  24
VTPWidePoint  12086, 1,  4691, 0
VTPWidePointWidth  24
VTPWidePoint  12185, 0,  4691, 0
VTPWidePoint  12186, 1,  4691, 0
VTPWidePointWidth 0



VTPDataArea 1, 1, 0, 0
VTPLayer 9, 0
VTPNumTexturesInLayer 1, 0
VTPTextureId  0, 0
VTPPolyCount 1, 0 

VTPPolyMethod2  5, 1, 0
VTPWidePoint  12186, 1,  4946, 0
VTPWidePointWidth 1
VTPWidePoint  12187, 1,  4947, 0
VTPWidePointWidth  24
VTPWidePoint  12086, 1,  4946, 0
VTPWidePointWidth  24
VTPWidePoint  11832, 0,  4946, 0
VTPWidePoint  11831, 1,  4946, 0
VTPWidePointWidth 0



VTPDataArea 1, 1, 0, 0
VTPLayer 8, 0
VTPNumTexturesInLayer 1, 0
VTPTextureId  0, 0
VTPPolyCount 1, 0 

VTPPolyMethod2  5, 1, 0
VTPWidePoint  12086, 1,  5711, 0
VTPWidePointWidth 1
VTPWidePoint  12087, 1,  5712, 0
VTPWidePointWidth  30
VTPWidePoint  12136, 1,  5711, 0
VTPWidePointWidth  30
VTPWidePoint  12185, 0,  5711, 0
VTPWidePoint  12186, 1,  5711, 0
VTPWidePointWidth 0



VTPDataArea 1, 1, 0, 0
VTPLayer 5, 0
VTPNumTexturesInLayer 1, 0
VTPTextureId  1, 0
VTPPolyCount 1, 0 

VTPPolyMethod2  6, 1, 0
VTPWidePoint  12186, 1,  6831, 0
VTPWidePointWidth 1
VTPWidePoint  12187, 1,  6832, 0
VTPWidePointWidth  40
VTPWidePoint  12086, 1,  6831, 0
VTPWidePointWidth  40
VTPWidePoint  12086, 0,  6426, 0
VTPWidePoint  12185, 0,  6426, 0
VTPWidePoint  12186, 1,  6426, 0
VTPWidePointWidth 0

datamark_v1 label word


VTPDataArea 1, 1, 0, 0
VTPLayer 9, 0
VTPNumTexturesInLayer 1, 0
VTPTextureId  0, 0
VTPPolyCount 1, 0 

VTPPolyMethod2  6, 1, 0
VTPWidePoint  4181, 1,  4691, 0
VTPWidePointWidth 1
VTPWidePoint  4182, 1,  4692, 0
VTPWidePointWidth  24
VTPWidePoint  4436, 1,  4691, 0
VTPWidePointWidth  24
VTPWidePoint  4436, 0,  4946, 0
VTPWidePoint  4182, 0,  4946, 0
VTPWidePoint  4181, 1,  4946, 0
VTPWidePointWidth 0



VTPDataArea 1, 1, 0, 0
VTPLayer 8, 0
VTPNumTexturesInLayer 1, 0
VTPTextureId  0, 0
VTPPolyCount 1, 0 

VTPPolyMethod2  5, 1, 0
VTPWidePoint  4131, 1,  5711, 0
VTPWidePointWidth 1
VTPWidePoint  4132, 1,  5712, 0
VTPWidePointWidth  30
VTPWidePoint  4181, 1,  5711, 0
VTPWidePointWidth  30
VTPWidePoint  4230, 0,  5711, 0
VTPWidePoint  4231, 1,  5711, 0
VTPWidePointWidth 0



VTPDataArea 1, 1, 0, 0
VTPLayer 5, 0
VTPNumTexturesInLayer 1, 0
VTPTextureId  1, 0
VTPPolyCount 1, 0 

VTPPolyMethod2  6, 1, 0
VTPWidePoint  4131, 1,  6426, 0
VTPWidePointWidth 1
VTPWidePoint  4132, 1,  6427, 0
VTPWidePointWidth  40
VTPWidePoint  4231, 1,  6426, 0
VTPWidePointWidth  40
VTPWidePoint  4231, 0,  6831, 0
VTPWidePoint  4132, 0,  6831, 0
VTPWidePoint  4131, 1,  6831, 0
VTPWidePointWidth 0

datamark_v2 label word

Cellv_384_125 EQU VTPCellID 0, 384, 125
Cellv_385_125 EQU VTPCellID 0, 385, 125

VTPIndexStart label word
VTPIndexHeader  2, VTPIndexData, VTPStart
VTPIndexData label word
VTPIndexEntry Cellv_384_125, VTPStart, datamark_v0, datamark_v1
VTPIndexEntry Cellv_385_125, VTPStart, datamark_v1, datamark_v2


TextureStart label word

VTPTextureListHeader 2, TextureIndexStart, TextureDataStart, TextureDataEnd

TextureIndexStart label word

VTPTextureListEntry TextureDataStart, texturemark_0, texturemark_1
VTPTextureListEntry TextureDataStart, texturemark_1, texturemark_2
TextureDataStart label word

texturemark_0 label word
VTPTextureName "1158"
VTPTextureType 2, 0, 0, 4

texturemark_1 label word
VTPTextureName "1062"
VTPTextureType 2, 0, 0, 4

texturemark_2 label word
TextureDataEnd label word

VTPEnd label word
