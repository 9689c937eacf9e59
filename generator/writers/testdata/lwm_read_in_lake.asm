    include TDFMacros.inc
    include TDFHeaders.inc

  BGLHeader 89,-89,179,-179,LWMHeader,TerrainHeaderStart

   LWMHeader  label  word

  LWMFileHeader 513,LWMIndexStart,LWMStart,LWMEnd

    LWMStart  label word

  datamark_0     label  word

  LWMDataAreaDrawPolygons 1,3,1,31,0
   LWMPoly2  12,0,0,7,0
        LWMPoint  255,140
        LWMPoint  238,140
        LWMPoint  206,140
        LWMPoint  175,140
        LWMPoint  143,140
        LWMPoint  143,113
        LWMPoint  143,87
        LWMPoint  143,61
        LWMPoint  175,61
        LWMPoint  206,61
        LWMPoint  238,61
        LWMPoint  255,61

  datamark_1     label  word

  LWMDataAreaDrawPolygons 1,3,1,0,0
   LWMPoly2  12,0,0,7,0
        LWMPoint  1,61
        LWMPoint  15,61
        LWMPoint  47,61
        LWMPoint  78,61
        LWMPoint  110,61
        LWMPoint  110,87
        LWMPoint  110,113
        LWMPoint  110,140
        LWMPoint  78,140
        LWMPoint  47,140
        LWMPoint  15,140
        LWMPoint  1,140

  datamark_2     label  word


   Cell_383_128  EQU LWMCellID  0,0,3,383,128
   Cell_384_128  EQU LWMCellID  0,0,3,384,128

     LWMIndexStart  label word

  LWMIndexHeader  2,LWMIndexData

  LWMIndexData  label  word
  LWMIndexEntry  Cell_383_128,LWMStart,datamark_0,datamark_1
  LWMIndexEntry  Cell_384_128,LWMStart,datamark_1,datamark_2
  LWMEnd  label  word
