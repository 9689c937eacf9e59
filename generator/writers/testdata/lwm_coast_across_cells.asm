    include TDFMacros.inc
    include TDFHeaders.inc

  BGLHeader 89,-89,179,-179,LWMHeader,TerrainHeaderStart

   LWMHeader  label  word

  LWMFileHeader 513,LWMIndexStart,LWMStart,LWMEnd

    LWMStart  label word

  datamark_0     label  word

  LWMDataAreaDrawPolygons 1,3,1,31,0
   LWMPoly2  4,0,0,2,0
        LWMPoint  255,189
        LWMPoint  99,189
        LWMPoint  99,59
        LWMPoint  255,59

  datamark_1     label  word

  LWMDataAreaDrawPolygons 1,3,1,0,0
   LWMPoly2  4,0,0,2,0
        LWMPoint  1,59
        LWMPoint  149,59
        LWMPoint  149,189
        LWMPoint  1,189

  datamark_2     label  word


   Cell_384_125  EQU LWMCellID  0,0,3,384,125
   Cell_385_125  EQU LWMCellID  0,0,3,385,125

     LWMIndexStart  label word

  LWMIndexHeader  2,LWMIndexData

  LWMIndexData  label  word
  LWMIndexEntry  Cell_384_125,LWMStart,datamark_0,datamark_1
  LWMIndexEntry  Cell_385_125,LWMStart,datamark_1,datamark_2
  LWMEnd  label  word
